#pragma once

#include "platform/ui/Interface.h"

#include <set>

namespace game {

using platform::Interface::ElementInfo;

// Holds what is on the screen against the rules of the interface. When it goes, it fails the test once for each fault.
class ScreenInspector {
public:
    ScreenInspector();
    ~ScreenInspector();

    // Looks for texts that are cut short or too small, and controls that are too small, off the screen or covered.
    // Texts without a translation are noted whenever they are asked for.
    void inspect();

private:
    void inspectText(const ElementInfo& text);
    void inspectControl(const ElementInfo& control, const std::vector<ElementInfo>& all);
    void inspectMessageBox(const std::vector<ElementInfo>& all);
    void note(const std::string& fault, const ElementInfo& element);

    std::set<std::string> untranslated_, faults_;
};

} // namespace game
