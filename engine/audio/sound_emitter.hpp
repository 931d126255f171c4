#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace engine {

/// Marks an object as a place that sounds come from. Any object can be posted on without one.
class SoundEmitter : public Component {
public:
    std::string Event; ///< optional: posted when enabled; the object falls silent when disabled

    static void describe(Type<SoundEmitter>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// The ears. The one enabled last hears; with none, the main camera does.
class SoundListener : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

}
