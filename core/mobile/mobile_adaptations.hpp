#pragma once

#include "engine/engine.hpp"

/// Suspends the sound engine while the application is in the background.
class EzPauseOnAndroid : public engine::Component {
private:
    void onFocusChanged(bool focused) override { onPauseChanged(!focused); }
    void onPauseChanged(bool paused) override;
};

/// Sets the scene's fog by how much memory the device has.
class FogHandler : public engine::Component {
public:
    float m_LowMemoryFogDensity = 0;
    float m_HighMemoryFogDensity = 0;

    static void describe(engine::Type<FogHandler>& type);

private:
    void onCreate() override;
};

/// Has the terrain keep the detail patches that it has built.
class CollectDetailPatches_Disable : public engine::Component {
private:
    void onFirstFrame() override;
};

/// Activates its own object on a device with memory to spare.
class EnableBasedOnMemory : public engine::Component {
private:
    void onCreate() override;
};
