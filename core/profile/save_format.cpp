/*
 * Turns the settings and the profiles into NRBF streams and back, by way of an nrbf::Graph. A
 * record lists its members in a static fields function; Schema walks it to build the class that
 * the stream declares, Encoder to collect values, Decoder to fill members. Enumerations and lists
 * go through the helper records Boxed and ListObject, which have the shape the stream gives them.
 * Decoding reads the whole graph, refuses classes that the schema lacks, then unfolds the graph
 * from its root within a budget; a mismatch on the way throws FormatError.
 */
#include "core/profile/save_format.hpp"

#include "engine/content/enumeration.hpp"
#include "engine/storage/nrbf.hpp"

#include <bit>
#include <ranges>
#include <set>

namespace Tarsel::System {
namespace {

namespace nrbf = engine::nrbf;
using nrbf::FormatError;
using nrbf::Primitive;
using Kind = nrbf::Object::Kind;
using TypeKind = nrbf::DeclaredType::Kind;

const std::string GameLibrary = "Tarsel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string ClassLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Serves both directions: Schema declares a member with it, and Decoder compares it with what the
// stream holds, so a float in the place of an int is refused, not converted.
template <class T>
constexpr Primitive PrimitiveOf = Primitive::None;
template <>
constexpr Primitive PrimitiveOf<bool> = Primitive::Boolean;
template <>
constexpr Primitive PrimitiveOf<int> = Primitive::Int32;
template <>
constexpr Primitive PrimitiveOf<float> = Primitive::Single;
template <>
constexpr Primitive PrimitiveOf<DateTime> = Primitive::DateTime;

// An enumeration that gets stored needs its own specialization here, since Schema files and finds
// the Boxed class under this name.
template <class E>
constexpr std::string_view EnumName;
template <>
constexpr std::string_view EnumName<Language> = "Tarsel.System.Tarsel_SystemManager+Language";
template <>
constexpr std::string_view EnumName<Scenes> = "Tarsel.System.Tarsel_SystemStates+Scenes";
template <>
constexpr std::string_view EnumName<Location> = "Tarsel.System.Tarsel_SystemStates+Location";
template <>
constexpr std::string_view EnumName<EventId> = "Tarsel.Scene.Tarsel_SceneEvent+EventId";
template <>
constexpr std::string_view EnumName<PuzzleId> = "Tarsel.Puzzles.Tarsel_Puzzle+PuzzleId";

/// An enumeration's value as the object that the stream makes of it.
template <class E>
struct Boxed {
    int value__ = 0;

    static constexpr std::string_view StoredName = EnumName<E>;
    static void fields(auto& list) { list.field("value__", &Boxed::value__); }
};

/// A list as the object that the stream makes of it.
template <class T>
struct ListObject {
    std::vector<T> _items;
    int _size = 0;
    int _version = 0;

    static void fields(auto& list)
    {
        list.field("_items", &ListObject::_items);
        list.field("_size", &ListObject::_size);
        list.field("_version", &ListObject::_version);
    }
};

// The second half admits ListObject, whose name depends on its element and so comes from
// Schema::nameOf, not from a StoredName.
template <class T>
concept Record = requires
{
    T::StoredName;
}
|| requires(T list)
{
    list._items;
};

// Schema and Encoder both go through this walk, so the members of a class and the values of its
// instances line up by position. A local class cannot have member templates, hence field is a
// reference to the visitor, and list.field(...) calls it.
template <Record T, class Visit>
void forEachField(Visit visit)
{
    struct {
        Visit& field;
    } list{visit};
    T::fields(list);
}

/// The type that the stream declares for each C++ type. All the classes met on the way are kept.
class Schema {
public:
    // The null pointer only carries the type, so that overloads of declare can tell vectors, lists
    // and pointers apart; it is not dereferenced.
    template <class T>
    nrbf::DeclaredType of()
    {
        return declare(static_cast<T*>(nullptr));
    }

    template <Record T>
    std::shared_ptr<const nrbf::Class> classOf()
    {
        const std::string name = nameOf(static_cast<T*>(nullptr));
        // The reference outlives the insertions made while the members are declared, because a
        // std::map does not move its entries.
        std::shared_ptr<nrbf::Class>& type = classes_[withoutLibraries(name)];
        if (!type) {
            // The class is in the map before its members are visited, so one that leads back to
            // itself is found there and the recursion ends.
            type = std::make_shared<nrbf::Class>(nrbf::Class{name, requires { T::StoredName;
        }
        ? GameLibrary : ""
    });
    // Of the records here, only Boxed has a value__, so enumerations are marked as value types.
    type->isValueType = requires(T boxed) { boxed.value__; };
    forEachField<T>([&]<class M>(const char* member, M T::*) { type->members.push_back({member, of<M>()}); });
} return type;
}

/// Null for a class that is none of ours.
const nrbf::Class* find(std::string_view name) const
{
    const auto found = classes_.find(withoutLibraries(name));
    return found == classes_.end() ? nullptr : found->second.get();
}

private:
/// A list's name holds that of its element's library, which differs from writer to writer.
static std::string withoutLibraries(std::string_view name)
{
    // A list of PuzzleId is filed as
    // "System.Collections.Generic.List`1[[Tarsel.Puzzles.Tarsel_Puzzle+PuzzleId", cut at the first
    // comma. A name with neither character is kept whole, as substr then takes everything.
    return std::string(name.substr(0, name.find_first_of(",]")));
}

template <class T>
std::string nameOf(T*)
{
    return std::string(T::StoredName);
}

// The last case names System.Int32, so int is the only primitive that a list may hold.
template <class T>
std::string nameOf(ListObject<T>*)
{
    const nrbf::DeclaredType element = of<T>();
    const std::string name = element.kind == TypeKind::Class ? element.className + ", " + GameLibrary
        : element.kind == TypeKind::String                   ? "System.String, " + ClassLibrary
                                                             : "System.Int32, " + ClassLibrary;
    return "System.Collections.Generic.List`1[[" + name + "]]";
}

template <class T>
nrbf::DeclaredType declare(T*)
{
    if constexpr (std::is_enum_v<T>) {
        return of<Boxed<T>>();
    } else if constexpr (Record<T>) {
        const auto type = classOf<T>();
        return {type->library.empty() ? TypeKind::SystemClass : TypeKind::Class, {}, type->name, type->library};
    } else {
        return {TypeKind::Primitive, PrimitiveOf<T>};
    }
}

nrbf::DeclaredType declare(StoredText*)
{
    return {TypeKind::String};
}

template <class T>
nrbf::DeclaredType declare(std::vector<T>*)
{
    // An array of a class keeps the kind Class and is told apart by its suffix alone, which
    // refuseForeignClasses takes off again.
    nrbf::DeclaredType type = of<T>();
    if (type.kind == TypeKind::Class)
        type.className += "[]";
    else
        type.kind = type.kind == TypeKind::String ? TypeKind::StringArray : TypeKind::PrimitiveArray;
    return type;
}

template <class T>
nrbf::DeclaredType declare(StoredList<T>*)
{
    return of<ListObject<T>>();
}

// Being optional leaves no trace in the declared type; an empty one shows only as a null value.
template <class T>
nrbf::DeclaredType declare(std::optional<T>*)
{
    return of<T>();
}

template <class T>
nrbf::DeclaredType declare(std::shared_ptr<T>*)
{
    return of<T>();
}

std::map<std::string, std::shared_ptr<nrbf::Class>> classes_;
};

class Encoder {
public:
    template <class T>
    std::string encode(const T& root)
    {
        graph_.root = put(root);
        return nrbf::write(graph_);
    }

private:
    nrbf::Value put(bool value) { return {Primitive::Boolean, value}; }
    // Keeps the bit pattern: -1 is held as 4294967295, and the Decoder's bit_cast makes it -1
    // again.
    nrbf::Value put(int value) { return {Primitive::Int32, std::bit_cast<std::uint32_t>(value)}; }
    nrbf::Value put(float value) { return {Primitive::Single, std::bit_cast<std::uint32_t>(value)}; }
    nrbf::Value put(DateTime value) { return {Primitive::DateTime, value.bits}; }

    nrbf::Value put(const StoredText& text)
    {
        // An absent text becomes a null reference, whereas one that is merely empty is still added
        // as a string.
        return text.isAbsent() ? nrbf::Value() : graph_.add({.kind = Kind::String, .text = text});
    }

    template <class T>
    nrbf::Value put(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            return put(Boxed<T>{static_cast<int>(value)});
        } else if constexpr (Record<T>) {
            // The members are put first, so whatever they refer to is in the graph before the
            // object itself. Nothing looks for an earlier copy: a record reached twice is added
            // twice.
            nrbf::Object object{Kind::Instance, schema_.classOf<T>()};
            forEachField<T>([&](const char*, auto member) { object.values.push_back(put(value.*member)); });
            return graph_.add(std::move(object));
        } else {
            return value ? put(*value) : nrbf::Value();
        }
    }

    template <class T>
    nrbf::Value put(const std::vector<T>& elements)
    {
        // The element type is declared even when there are no elements, so an empty array still
        // says what it is an array of.
        nrbf::Object array{.kind = Kind::Array, .element = schema_.of<T>()};
        for (const T& element : elements)
            array.values.push_back(put(element));
        return graph_.add(std::move(array));
    }

    template <class T>
    nrbf::Value put(const StoredList<T>& list)
    {
        // Written without spare room: three entries give three _items and a _size of 3, with
        // _version left at 0.
        return list.isAbsent() ? nrbf::Value() : put(ListObject<T>{list, static_cast<int>(list.size())});
    }

    Schema schema_;
    nrbf::Graph graph_;
};

class Decoder {
public:
    template <class T>
    T decode(std::string_view bytes)
    {
        // Declaring the two roots files every class reachable from them. This has to come before
        // the read, whose callback already looks classes up.
        schema_.of<Tarsel_ProfileCfg>();
        schema_.of<ProfileData>();
        // The reader asks the callback for the primitive type of a member. None is the answer for
        // a member that is not primitive or that the class lacks; an unknown class throws.
        graph_ = nrbf::read(bytes, [this](std::string_view className, std::string_view name) {
            for (const nrbf::Class::Member& member : known(className).members) {
                if (member.name == name && member.type.kind == TypeKind::Primitive)
                    return member.type.primitive;
            }
            return Primitive::None;
        });
        refuseForeignClasses();
        // The allowance grows with the input: 1000 bytes give 1048576 + 64000 = 1112576 units.
        budget_ = SpareBudget + 64 * bytes.size();

        T root;
        get(graph_.root, root);
        return root;
    }

private:
    static constexpr std::size_t SpareBudget = 1 << 20;

    const nrbf::Class& known(std::string_view name) const
    {
        if (const nrbf::Class* type = schema_.find(name))
            return *type;
        throw FormatError("the stream names a class that is none of the game's");
    }

    // Goes over all objects of the graph, not just those that the root leads to, and over the
    // element and member types they declare.
    void refuseForeignClasses() const
    {
        const auto checkDeclared = [&](const nrbf::DeclaredType& type) {
            const std::string_view name = type.className;
            if (!name.empty() && name != "System.Int32" && name != "System.String")
                known(name.ends_with("[]") ? name.substr(0, name.size() - 2) : name);
        };
        std::set<const nrbf::Class*> checked;
        for (const auto& [id, object] : graph_.objects) {
            checkDeclared(object.element);
            // Instances can share one class object, whose members then need checking only once.
            if (!object.type || !checked.insert(object.type.get()).second)
                continue;
            known(object.type->name);
            for (const nrbf::Class::Member& member : object.type->members)
                checkDeclared(member.type);
        }
    }

    /// Each reference to a shared object is read as a copy, so a small stream could otherwise fill the memory.
    void spend(std::size_t bytes)
    {
        if (bytes > budget_)
            throw FormatError("the stream unfolds into too much");
        budget_ -= bytes;
    }

    template <class T>
    void get(const nrbf::Value& value, T& result)
    {
        if constexpr (std::is_enum_v<T>) {
            Boxed<T> boxed;
            get(value, boxed);
            // A language, scene or place that the game does not know is read as the record's own value: these name
            // files and scenes. Unknown puzzle and event ids only answer no to a question, and stay as they are.
            constexpr bool Names =
                std::is_same_v<T, Language> || std::is_same_v<T, Scenes> || std::is_same_v<T, Location>;
            if (!Names
                || std::ranges::find(engine::enumInfo<T>().members(), boxed.value__, &engine::EnumInfo::Member::value)
                    != engine::enumInfo<T>().members().end())
                result = static_cast<T>(boxed.value__);
        } else if constexpr (Record<T>) {
            getRecord(value, result);
        } else if (value.primitive != PrimitiveOf<T>) {
            throw FormatError("a value is of the wrong type");
        } else if constexpr (std::is_same_v<T, DateTime>) {
            result = DateTime{value.bits};
        } else if constexpr (std::is_same_v<T, bool>) {
            result = value.bits != 0;
        } else {
            result = std::bit_cast<T>(static_cast<std::uint32_t>(value.bits));
        }
    }

    template <class T>
    void getRecord(const nrbf::Value& value, T& record)
    {
        const nrbf::Object& object = graph_.get(value, Kind::Instance);
        spend(object.type->name.size() / 8 + object.values.size());
        // The schema keeps one object per class, so comparing addresses is enough, and a list that
        // names another library version still matches.
        if (&known(object.type->name) != schema_.classOf<T>().get())
            throw FormatError(fmt::format("expected a {}", schema_.classOf<T>()->name));

        const std::vector<nrbf::Class::Member>& members = object.type->members;
        // Members are matched by name, so the stream may have them in another order or have more
        // of them; a missing one is an error.
        forEachField<T>([&](std::string_view name, auto member) {
            const auto found = std::ranges::find(members, name, &nrbf::Class::Member::name);
            if (found == members.end())
                throw FormatError(fmt::format("the member {} is missing", name));
            get(object.values[found - members.begin()], record.*member);
        });
    }

    void get(const nrbf::Value& value, StoredText& text)
    {
        // Null and empty both read as "", and readAsAbsent keeps them apart.
        text = value.isNull() ? "" : graph_.get(value, Kind::String).text;
        text.readAsAbsent = value.isNull();
        spend(text.size());
    }

    /// Null entries, as behind a list's end, stay as constructed.
    template <class T>
    void get(const nrbf::Value& value, std::vector<T>& elements)
    {
        elements.clear();
        if (value.isNull())
            return;
        const std::vector<nrbf::Value>& values = graph_.get(value, Kind::Array).values;
        // Charged before the resize, so that an excessive array is refused before its memory is
        // taken.
        spend(values.size() * sizeof(T));
        elements.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Null texts are still read, since that is what sets their readAsAbsent.
            if (!values[i].isNull() || std::is_same_v<T, StoredText>)
                get(values[i], elements[i]);
        }
    }

    template <class T>
    void get(const nrbf::Value& value, StoredList<T>& list)
    {
        ListObject<T> object;
        if (!value.isNull())
            get(value, object);
        // A list may have spare room behind its end: of four _items with a _size of 3, the first
        // three are kept. The check makes sure that the resize below only ever shortens. A null
        // list passes it with 0 and 0.
        if (object._size < 0 || object._size > std::ssize(object._items))
            throw FormatError("a list is longer than its items");
        object._items.resize(object._size);
        list = std::move(object._items);
        list.readAsAbsent = value.isNull();
    }

    template <class T>
    void get(const nrbf::Value& value, std::optional<T>& result)
    {
        if (!value.isNull())
            get(value, result.emplace());
    }

    template <class T>
    void get(const nrbf::Value& value, std::shared_ptr<T>& result)
    {
        // Every reference gets an object of its own. Null entries of a list do not come here, as
        // the vector overload skips them and leaves the pointer null.
        spend(sizeof(T));
        get(value, *(result = std::make_shared<T>()));
    }

    Schema schema_;
    nrbf::Graph graph_;
    std::size_t budget_ = 0;
};
}

std::string encode(const Tarsel_ProfileCfg& settings)
{
    return Encoder().encode(settings);
}

std::string encode(const ProfileData& profiles)
{
    return Encoder().encode(profiles);
}

Tarsel_ProfileCfg decodeSettings(std::string_view bytes)
{
    return Decoder().decode<Tarsel_ProfileCfg>(bytes);
}

ProfileData decodeProfiles(std::string_view bytes)
{
    constexpr std::size_t MostSlots = 64;

    ProfileData profiles = Decoder().decode<ProfileData>(bytes);
    // 64 slots are accepted and 65 refused, before fillSlots works on them.
    if (profiles.Data.size() > MostSlots)
        throw FormatError("the stream has too many slots");
    profiles.fillSlots();
    return profiles;
}
}
