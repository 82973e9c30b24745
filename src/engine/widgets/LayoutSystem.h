#pragma once
// Runs layout over every active canvas once a frame: for widths and then heights, it measures
// groups from the leaves up, then fits sizes and places children from the root down.
namespace engine {

class Transform;

class LayoutSystem {
public:
    static void Run();
    // Layout of one tree (tests, and a panel that needs its sizes at once).
    static void Rebuild(Transform& root);
};

}  // namespace engine
