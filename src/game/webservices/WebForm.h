#pragma once
// The text fields of a posted form, in the order added; sent URL-encoded.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Describe.h"

class WebForm {
    DESCRIBED(WebForm)
public:
    std::vector<std::string> names;
    std::vector<std::string> values;

    void AddField(const std::string& name, const std::string& value) {
        names.push_back(name);
        values.push_back(value);
    }
    std::vector<std::pair<std::string, std::string>> Fields() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) out.emplace_back(names[i], values[i]);
        return out;
    }
    static std::shared_ptr<WebForm> Make() { return std::make_shared<WebForm>(); }
};

DESCRIBE(WebForm, names, values, AddField, Make)
