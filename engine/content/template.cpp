/*
 * Keeps the whole parsed YAML file as the body, without reading fields from it.
 */
#include "engine/content/template.hpp"

#include "engine/content/content.hpp"

namespace engine {

void Template::describe(Type<Template>& type)
{
    type.opensFiles(&Template::open);
}

void Template::open(const Node& name)
{
    body_ = content().readYaml(name);
}

}
