// The jointed scene object of stage G: a figure of fifteen parts that comes in five variants by its type byte. Each
// variant's handler waits for its trigger, then plays the sequences of its part of a scene, paced by the marker.
#pragma once

#include "game/game.h"
#include "game/stage_g_assets.h"

namespace stage_g::jointed_scene_object {

struct JointedSceneObject : Actor {
    /// Which handler the variant with two of them runs: the series that starts once no scene holds the stage, or
    /// the one that a touch starts. Each hands the next runs to the other.
    FIELD(u8, handler_choice, 0xBF)
};

enum HandlerChoice : u8 { placed_series, touched_series };
enum State : u8 { armed_wait, playing, closing };

constexpr u8 touched = 3;  // Actor::event once something has touched it
constexpr u8 variant_count = 5;

constexpr Routine first_variant_handler{0x80120718}, touched_series_handler{0x80120A3C},
    third_variant_handler{0x80120BE0}, fifth_variant_handler{0x80121268}, placed_series_handler{0x80120848},
    fourth_variant_handler{0x80120F70}, spawn_placed_object{0x8011FFFC};

/// The routines of other parts of the stage that the class calls.
constexpr Routine settle_on_surface{0x80126C18}, spawn_hopping_object{0x8011BF84}, spawn_carrying_object{0x8011B8AC},
    spawn_linked_record{0x801150EC}, placed_object_driver{0x8011D4E8};

}  // namespace stage_g::jointed_scene_object
