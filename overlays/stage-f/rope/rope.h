// The rope actor: a line of 16 points drawn every frame as a thin textured ribbon. Variant 0 hangs between two fixed
// anchors, sags under an actor that stands on it and swings back when it leaves; variant 1 is a straight line between
// two ends that its creator keeps up to date.
#pragma once

#include "game/actor.h"
#include "game/draw.h"
#include "game/packets.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/vector.h"

namespace stage_f_rope {

using namespace psx;

enum Variant : u8 { hanging = 0, straight = 1 };
enum MainState : u8 { set_up = 0, active = 1, handed_over_from = 2, idle_from = 4 };
enum SwingState : u8 { at_rest = 0, loaded = 1, swinging = 2 };
enum SwingPhase : u8 { swing_to_start = 0, swing_running = 1 };

/// The fields from +0x60 on, which the rope's routines reach through one register. The variants read them apart.
struct RopeFields : Record {
    FIELD(s16, load_flag, 0x0)  // hanging: 1 while an actor stands on the rope this frame
    FIELD(s16, draw_flag, 0x0)  // straight: nonzero draws it
    FIELD(s16, load_z, 0x2)
    FIELD(s16, sag_y, 0x4)  // the height of the load point
    FIELD(s16, swing_amplitude, 0x6)
    FIELD(u16, swing_angle, 0x8)  // 4096 to the turn
    NESTED(ShortVector, end_a, 0x4)
    NESTED(ShortVector, end_b, 0xC)
};

struct Rope : Actor {
    FIELD(u8, swing_state, 0x05)
    FIELD(u8, swing_phase, 0x06)
    NESTED(RopeFields, fields_60, 0x60)
};

// The hanging rope, in world units.
inline constexpr s32 anchor_x = 9888, rest_height = -3200;
inline constexpr s32 anchor_z_point_0 = 9376, anchor_z_point_15 = 11934;  // 2558 apart
inline constexpr s32 midpoint_z = 10655;

inline constexpr Routine run_rope{0x80118184};
inline constexpr Routine sag_and_swing{0x8011793C}, draw_rope_ribbon{0x80117AB8};
inline constexpr Routine build_hanging_rope{0x80117D4C}, build_straight_rope{0x80117FE0};
/// (parent): v0 = a straight rope whose ends and draw flag the parent keeps, or 0.
inline constexpr Routine spawn_straight_rope{0x80118294};

inline constexpr int rope_points = 16;

/// The state that a hanging rope starts from, with its record published in rope_actor_ptr.
inline void publish_at_rest(Ref<Rope> self, Ptr<RopeFields> fields) {
    fields->load_flag() = 0;
    fields->load_z() = midpoint_z;
    fields->sag_y() = rest_height;
    rope_actor_ptr = self;
}

}  // namespace stage_f_rope
