#pragma once

#include "engine/engine.hpp"

/// The spell circle's volume: inside it the amulet recharges, and the charging is heard.
class Tarsel_AuraTrigger : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_AuraTrigger>& type);

private:
    void onTriggerStay(engine::Collider& other) override { mark(other, true); }
    void onTriggerExit(engine::Collider& other) override { mark(other, false); }
    void onFrame() override;

    void mark(engine::Collider& other, bool inside);

    bool m_inside = false; ///< the charge-up sound is playing
};
