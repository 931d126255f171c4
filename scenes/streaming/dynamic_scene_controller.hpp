#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

/// Keeps the additive scenes of the player's location loaded: those of the region that he left and that the new one
/// does not share are unloaded, then the new region's are loaded, one scene at a time.
class DynamicSceneController : public engine::Component {
public:
    struct Region {
        std::string _name; ///< a label for the content's readers
        Tarsel::Location _location = Tarsel::Location::None;
        std::vector<std::string> _sceneList;

        static void describe(engine::Type<Region>& type);
    };

    std::vector<Region> _regionList;

    static void describe(engine::Type<DynamicSceneController>& type);

    /// The live profile's last location; None without one.
    Tarsel::Location GetPlayerLocation() const;
    const Region* GetRegion(Tarsel::Location location) const;

    template <class List, class Item>
    static bool ArrayContains(const List& list, const Item& item)
    {
        return std::ranges::any_of(list, [&](const auto& element) { return element == item; });
    }

private:
    void onFrame() override;

    engine::Routine LocationChange(Tarsel::Location location);
    static engine::Routine UnloadScene(Region oldRegion, Region newRegion);
    static engine::Routine LoadScene(Region region);

    Tarsel::Location _location = Tarsel::Location::None;
};
