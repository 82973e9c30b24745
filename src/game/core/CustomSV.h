#pragma once
// A recycling list view over a scroll view's content: only the rows inside the visible window exist
// as scene objects. Rows that leave it go back to a PoolMgr pool; rows that enter it come from
// there, filled from their record by the row component K (an IItemBase<T>). The owner calls
// CheckShowOrHide once per frame.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/IItemBase.h"
#include "game/core/Modules.h"
#include "game/core/PoolMgr.h"

template <class T, class K>
class CustomSV {
public:
    CustomSV() = default;
    CustomSV(const CustomSV&) = delete;
    CustomSV& operator=(const CustomSV&) = delete;

    // Where the rows stand across: the centre of the game's one 834-wide column.
    static constexpr float kRowX = 417.0f;

    engine::Ref<engine::RectTransform> content;
    int viewPortH = 0;
    // Row index → its object; an entry without one was requested and not delivered yet.
    std::map<int, engine::Ref<engine::SceneObject>> nowShowItems;
    std::shared_ptr<std::vector<T>> items;
    int oldMinIndex = -1;
    int oldMaxIndex = -1;
    int itemW = 0;
    int itemH = 0;
    int col = 1;
    std::string itemResName;

    void InitItemResName(const std::string& name) { itemResName = name; }
    void InitContentAndSVH(engine::RectTransform* contentTrans, int h) {
        content = contentTrans;
        viewPortH = h;
    }
    void InitItemSizeAndCol(int w, int h, int c) {
        itemW = w;
        itemH = h;
        col = c;
    }

    // Keeps the records (shared with the owner) and sizes the content; shown rows stay as they are.
    void InitInfos(std::shared_ptr<std::vector<T>> list) {
        items = std::move(list);
        if (!content) return;
        int count = items ? static_cast<int>(items->size()) : 0;
        int rows = col > 0 ? (count + col - 1) / col : 0;
        content->sizeDelta = engine::Vec2(0, static_cast<float>(rows * itemH));
    }

    void CheckShowOrHide() {
        if (!content || itemH <= 0 || col <= 0) return;
        int count = items ? static_cast<int>(items->size()) : 0;
        float y = content->anchoredPosition.y;
        int minIndex = static_cast<int>(y / itemH) * col;
        if (minIndex < 0) minIndex = 0;
        int maxIndex =
            static_cast<int>((y + static_cast<float>(viewPortH)) / static_cast<float>(itemH) * static_cast<float>(col) +
                             static_cast<float>(col) - 1.0f);
        if (maxIndex >= count) maxIndex = count - 1;

        if (minIndex != oldMinIndex || maxIndex != oldMaxIndex) {
            for (int i = oldMinIndex; i < minIndex; ++i) Release(i);
            for (int i = maxIndex + 1; i <= oldMaxIndex; ++i) Release(i);
        }
        oldMinIndex = minIndex;
        oldMaxIndex = maxIndex;
        if (maxIndex < minIndex) return;

        for (int index = minIndex; index <= maxIndex; ++index) {
            if (nowShowItems.count(index)) continue;
            nowShowItems[index] = nullptr;
            Modules::LogErrorFormat("index == {0},minIndex == {1},maxIndex == {2}", index, minIndex, maxIndex);
            Request(index);
        }
    }

private:
    void Release(int index) {
        auto it = nowShowItems.find(index);
        if (it == nowShowItems.end()) return;
        if (it->second) PoolMgr::GetInstance().PushObj(itemResName, it->second.Get());
        nowShowItems.erase(it);
    }

    void Request(int index) {
        // The view may be gone when a row arrives late: the row then only goes back to the pool.
        std::weak_ptr<bool> alive = alive_;
        PoolMgr::GetInstance().GetObj(itemResName,
                                      [this, alive, index, name = itemResName](engine::Ref<engine::SceneObject> obj) {
                                          if (!obj) return;
                                          if (alive.expired()) {
                                              PoolMgr::GetInstance().PushObj(name, obj.Get());
                                              return;
                                          }
                                          Place(index, *obj);
                                      });
    }

    void Place(int index, engine::SceneObject& obj) {
        obj.transform().SetParent(content.Get(), false);
        obj.transform().SetLocalScale({1, 1, 1});
        obj.transform().SetLocalPosition({kRowX, -static_cast<float>((index / col) * itemH), 0});
        K* row = obj.GetComponent<K>();
        if (row && items && index < static_cast<int>(items->size()))
            row->InitInfo((*items)[static_cast<size_t>(index)]);
        auto it = nowShowItems.find(index);
        if (it != nowShowItems.end())
            it->second = &obj;
        else
            PoolMgr::GetInstance().PushObj(itemResName, &obj);
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
