#pragma once

#include "creatures/framework/variable.hpp"

namespace XUAI {

/// For the author's tools: marks a brain's field that holds one of the scheme's states.
struct StateAttribute {
    enum class StateColor { Red, Green, White, Black, Blue, Yellow };

    StateColor Color = StateColor::White;
    std::string Title;

    StateAttribute(StateColor color, std::string title)
        : Color(color)
        , Title(std::move(title))
    {
    }
    explicit StateAttribute(std::string title)
        : Title(std::move(title))
    {
    }
};

/// For the author's tools: marks a field that holds one of the creature's variables, of a given type or any.
struct VariableAttribute {
    std::string Group;
    std::string Title;
    bool Mandatory = false;
    bool TypeDefined = false;
    Scheme::Variable::XUAI_VarType::Of VType = Scheme::Variable::XUAI_VarType::Of::Float;

    VariableAttribute(std::string group, std::string title, bool mandatory, Scheme::Variable::XUAI_VarType::Of type)
        : Group(std::move(group))
        , Title(std::move(title))
        , Mandatory(mandatory)
        , TypeDefined(true)
        , VType(type)
    {
    }
    VariableAttribute(std::string group, std::string title, bool mandatory)
        : Group(std::move(group))
        , Title(std::move(title))
        , Mandatory(mandatory)
    {
    }
};

}
