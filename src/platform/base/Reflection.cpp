/*
 * Splits the text that a macro made of its argument list, such as "idle, running", back into names
 * in the same order.
 */
#include "platform/base/Reflection.h"

namespace platform {

std::vector<std::string> Description::memberNames() const {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string> names;
    for (std::size_t begin = 0; begin < members.size();) {
        const std::size_t end = members.find_first_of(kSeparators, begin);
        const std::string_view member = members.substr(begin, end - begin);
        names.emplace_back(member == "friend_" ? "friend" : member);
        // After the last name `end` is npos, so this gives npos too and the loop ends.
        begin = members.find_first_not_of(kSeparators, end);
    }
    return names;
}

} // namespace platform
