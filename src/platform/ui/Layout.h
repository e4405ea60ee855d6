#pragma once

#include "platform/ui/Geometry.h"

#include <vector>

namespace platform {

class Button;
class Canvas;
class Control;
class GameObject;
class Image;
class InputField;
class LayoutGroup;
class ModelView;
class ParticleSystem;
class ScreenRect;
class ScrollList;
class Slider;
class Text;

// Takes an element's own points, in canvas units from its top left with y down, to pixels and back.
struct Placement {
    Vec2 origin{0};
    Vec2 scale{1};
    // Where the element's x axis points on the screen.
    Vec2 direction{1, 0};

    bool turned() const { return direction != Vec2(1, 0); }
    Vec2 turn(Vec2 v) const { return v.x * direction + v.y * Vec2(-direction.y, direction.x); }
    Vec2 toPixels(Vec2 point) const { return origin + turn(point * scale); }
    Vec2 fromPixels(Vec2 pixel) const;
    // The upright rectangle around an element of that size.
    Rect bounds(Vec2 size) const;
};

// One active object of a canvas: its running elements, and where it has come to lie.
struct LayoutNode {
    GameObject* object = nullptr;
    // Indices among the nodes. Its descendants follow it, up to `end`.
    int parent = -1;
    int end = 0;

    ScreenRect* rect = nullptr;
    LayoutGroup* group = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    ModelView* model = nullptr;
    ParticleSystem* particles = nullptr;
    // What answers a finger here.
    Control* control = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    ScrollList* list = nullptr;

    // In canvas units: the size that it would like, the size below which it breaks, and what it gets.
    Vec2 wanted{0};
    Vec2 least{0};
    Vec2 size{0};
    // Its top left corner from its parent's, y down, before its object's own transform.
    Vec2 corner{0};

    Placement placement;
    // In pixels.
    Rect bounds;
    Rect clip;
    // Handed down from its ancestors.
    float opacity = 1;
    bool onTop = false;
    bool pressed = false;
    bool disabled = false;

    bool contains(Vec2 pixel) const;
    // Its own rectangle less its padding: where its text is set.
    Rect inner() const;
};

// Where everything on some canvases lies at this moment. It holds plain pointers: use it and drop it.
class Layout {
public:
    // All the running canvases that are not in the world.
    static Layout ofScreen();

    // Adds a canvas over the others. It covers `area`, given in pixels.
    void add(const Canvas& canvas, Rect area, float opacity = 1);

    const LayoutNode& operator[](int index) const { return nodes_[index]; }
    const std::vector<int>& drawingOrder() const { return drawingOrder_; }
    // Null for an object that is not shown.
    const LayoutNode* find(const GameObject& object) const;
    // The topmost control or panel there, or null. What is in `passing` lets the touch through.
    const LayoutNode* touchedAt(Vec2 pixel, const GameObject* passing = nullptr) const;
    // The lists that a node is or moves with, the innermost first.
    std::vector<ScrollList*> listsAround(const LayoutNode& node) const;

private:
    void collect(GameObject& object, int parent);
    void place(LayoutNode& node);
    static void scroll(const LayoutNode& window, LayoutNode& content);

    std::vector<LayoutNode> nodes_;
    std::vector<int> drawingOrder_;
};

// The whole screen, in pixels.
Rect screenArea();

} // namespace platform
