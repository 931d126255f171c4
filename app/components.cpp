#include "app/components.hpp"

namespace Tarsel {

engine::Registry registeredTypes()
{
    engine::Registry types = engine::engineTypes();
    return types;
}

}
