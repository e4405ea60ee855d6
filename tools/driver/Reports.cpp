/*
 * Turns the screen, the player record and the buildings into JSON, and writes single fields of the
 * player record from text. toJson picks a shape for each value by its type at compile time and
 * calls itself for what lies inside, so a record becomes nested objects. The way back is narrower:
 * setPlayerField has assignField find the field by name and assign read the text. Without an
 * avatar the state holds null for player and position, while setPlayerField throws.
 */
#include "driver/Reports.h"

#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Records.h"
#include "driver/Driver.h"
#include "platform/scene/Scenes.h"
#include "world/BuildObject.h"

#include <charconv>

namespace game {
namespace {

// std::weak_ptr has an element_type too, so toJson has to ask for lock() before it asks for this.
template <class T>
concept Pointer = requires {
    typename T::element_type;
};

template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};

template <class T>
Json toJson(const T& value) {
    if constexpr (NamedEnum<T>) {
        return enumName(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.dateText();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {value.x, value.y, value.z};
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Record<T>) {
        Json fields = Json::object();
        forEachField(value, [&fields](const std::string& name, const auto& field) { fields[name] = toJson(field); });
        return fields;
    } else if constexpr (requires { value.lock(); }) {
        // A link back to the owner, which would never end.
        return value.expired() ? Json() : Json(value.lock()->id);
    } else if constexpr (Pointer<T>) {
        // An empty pointer becomes null, so the field's name still shows up in the report.
        return value ? toJson(*value) : Json();
    } else if constexpr (Keyed<T>) {
        Json rows = Json::object();
        for (const auto& [key, row] : value) {
            const Json name = toJson(key);
            // JSON names must be strings, so a key that is not one is written out as JSON text:
            // the number 3 becomes "3".
            rows[name.is_string() ? name.get<std::string>() : name.dump()] = toJson(row);
        }
        return rows;
    } else {
        Json items = Json::array();
        for (const auto& item : value)
            items.push_back(toJson(item));
        return items;
    }
}

// False when `text` is no value of that type.
template <class T>
bool assign(T& field, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const bool on = text == "true" || text == "1";
        // The comma expression writes the field only once the text is accepted; a refused text
        // leaves the old value. This branch stands before the arithmetic one because bool is
        // arithmetic as well, and std::from_chars does not take it.
        return (on || text == "false" || text == "0") && (field = on, true);
    } else if constexpr (std::is_arithmetic_v<T>) {
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must reach up to the terminator of the string, so "12x" is refused, as are
        // empty text, overflow and, for floating point, "inf" and "nan".
        return error == std::errc() && *end == 0 && std::isfinite(number) && (field = number, true);
    } else if constexpr (NamedEnum<T>) {
        const std::optional<T> member = enumFromName<T>(text);
        return member && (field = *member, true);
    } else {
        return false;
    }
}

// False when the record has no field of that path.
template <class T>
bool assignField(T& record, std::string_view path, const std::string& text) {
    // For "jobData.dayWork" the dot is at 7: "jobData" is looked up here and "dayWork" inside it.
    // Without a dot the whole path is the name.
    const std::size_t dot = path.find('.');
    bool found = false;
    forEachField(record, [&](const std::string& name, auto& field) {
        if (name != path.substr(0, dot))
            return;
        if (dot == std::string_view::npos) {
            found = true;
            if (!assign(field, text))
                throw DriverError(format("{} cannot be set to \"{}\"", name, text));
        } else if constexpr (std::is_same_v<T, PlayerData> && requires { field->kDescription; }) {
            // Only PlayerData is entered this way, so a path goes one record deep. An empty
            // pointer counts as a field not found.
            found = field && assignField(*field, path.substr(dot + 1), text);
        }
    });
    return found;
}

} // namespace

Json reportInterface() {
    Json elements = Json::array();
    for (const Interface::ElementInfo& element : Interface::elements()) {
        const Rect& rect = element.rect;
        elements.push_back({{"path", element.object->path()},
                            {"rect", {rect.x, rect.y, rect.width, rect.height}},
                            {"text", element.text},
                            {"button", element.kind == Interface::ElementInfo::Kind::button},
                            {"enabled", element.enabled},
                            {"in_view", element.inView},
                            {"truncated", element.truncated}});
    }
    return {{"elements", elements}};
}

Json reportState() {
    return {{"scene", Scenes::activeName()},
            {"player", hasAvatar() ? toJson(playerData()) : Json()},
            {"position", hasAvatar() ? toJson(avatar().object().position()) : Json()},
            {"mode", toJson(hub().mode)},
            {"type_place", toJson(hub().type_place)},
            {"speedTime", hub().speedTime}};
}

Json reportCity() {
    Json buildings = Json::array();
    for (const auto& [id, building] : sceneData().dict_builds) {
        if (!building)
            continue;
        // The explicit type makes toJson list the fields of BuildSettings instead of deducing the
        // type of the building object.
        buildings.push_back(toJson<BuildSettings>(*building));
        buildings.back()["door"] = toJson(building->effect_open_pos);
    }
    return {{"buildings", buildings}};
}

void setPlayerField(const std::string& field, const std::string& value) {
    if (!hasAvatar())
        throw DriverError("there is no avatar");
    if (!assignField(playerData(), field, value))
        throw DriverError(format("the player record has no field {}", field));
}

} // namespace game
