/*
 * Answers by-name questions about a class from its lists of fields, readables and methods, and
 * passes on to the base class's description what it does not find. Each step that touches an
 * object converts `self` with toBase_ on the way, because the base part may lie at another
 * address.
 */
#include "engine/content/type.hpp"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {

std::string plainName(const std::type_info& type)
{
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full ? full.get() : type.name();
    // The search for the last colon runs backwards from the first '<', so "engine::Box<a::B>"
    // gives "Box<a::B>". Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

}

TypeInfo::TypeInfo(const std::type_info& type, Family family)
    : name_(plainName(type))
    , family_(family)
{
}

std::unique_ptr<Entity> TypeInfo::create() const
{
    std::unique_ptr<Entity> entity(construct_ ? construct_() : nullptr);
    if (entity)
        entity->type_ = this;
    return entity;
}

void TypeInfo::forEachField(void* self, const std::function<void(const std::string& name, Value value)>& visit) const
{
    if (base_)
        base_->forEachField(toBase_(self), visit);
    for (const Field& field : fields_)
        visit(field.name, {field.type, field.locate(self, field.member), nullptr});
}

Value TypeInfo::field(void* self, std::string_view name) const
{
    // An own field hides a base field of the same name here, whereas forEachField visits both.
    if (const auto field = std::ranges::find(fields_, name, &Field::name); field != fields_.end())
        return {field->type, field->locate(self, field->member), nullptr};
    return base_ ? base_->field(toBase_(self), name) : Value();
}

Value TypeInfo::member(void* self, std::string_view name) const
{
    if (const auto readable = std::ranges::find(readables_, name, &Readable::name); readable != readables_.end())
        return readable->read(self);
    // Own readables win over own fields, and both over anything of the base. Without a base,
    // field() ends the search with an empty Value.
    if (!base_ || std::ranges::find(fields_, name, &Field::name) != fields_.end())
        return field(self, name);
    return base_->member(toBase_(self), name);
}

bool TypeInfo::understands(std::string_view method, const Argument& argument) const
{
    return findMethod(method, argument) || (base_ && base_->understands(method, argument));
}

bool TypeInfo::call(void* self, std::string_view method, const Argument& argument) const
{
    if (const Method* found = findMethod(method, argument)) {
        found->call(self, argument);
        return true;
    }
    return base_ && base_->call(toBase_(self), method, argument);
}

const TypeInfo::Method* TypeInfo::findMethod(std::string_view name, const Argument& argument) const
{
    // The first match in order of registration wins. An int argument also fits a float parameter,
    // so a float overload registered before an int one takes it.
    const auto found = std::ranges::find_if(
        methods_, [&](const Method& method) { return method.name == name && method.accepts(argument); });
    return found == methods_.end() ? nullptr : &*found;
}

void TypeInfo::addField(
    std::string_view name, const ValueType& type, AnyMember member, void* (*locate)(void*, AnyMember))
{
    fields_.push_back({std::string(name), &type, member, locate});
}

void TypeInfo::addReadable(std::string_view name, std::function<Value(void*)> read)
{
    readables_.push_back({std::string(name), std::move(read)});
}

void TypeInfo::addMethod(
    std::string_view name, bool (*accepts)(const Argument&), std::function<void(void*, const Argument&)> call)
{
    methods_.push_back({std::string(name), accepts, std::move(call)});
}

}
