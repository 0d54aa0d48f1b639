// Stage T's view follower: it fixes the view at a spot, then follows the main actor and eases the view towards a
// point that stands off from a fixed anchor on the side away from the follower. A main actor that has got out of one
// corner of the stage is put back.
#include "game/camera.h"
#include "game/game.h"
#include "game/services.h"
#include "game/transform.h"
#include "game/view_follower.h"

namespace stage_t::follow {
namespace {

/// The view is fixed over the anchor at first, at spot_y; the point that it eases towards keeps this far from it.
constexpr s16 anchor_x = 3300, anchor_z = 3700;
constexpr s32 anchor_distance = 600;
/// The point's y is the follower's plus this, and at most the spot's.
constexpr s32 aim_drop = 640;
constexpr s16 spot_y = -1804;
/// The follower's y is the main actor's less this.
constexpr s32 follower_rise = 200;

/// A main actor in the return zone with a y under the return height and an x short of the return line is put back
/// on that line.
constexpr u8 return_zone = 8;
constexpr s16 return_height = -12800, return_line_x = 3714, return_z = 2103;

/// a0: the follower.
Answer follow_main_actor() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    // Only the whole parts are written.
    constexpr LocalRecord<Position> aim{16};
    constexpr Ref<ViewFollower> self{s1};
    // The turned angle until the cosine is in, then the anchor distance's share along x.
    constexpr Int turned{s0}, offset_x{s0};
    constexpr Int life{v1}, angle{v0}, cosine{v0}, sine{v0}, height{v0};

    ROUTINE(0x8010A5B8, 8) {
        frame.open();
        self = a0;
        life = self->life();
        if (life == Life::set_up) goto set_up;
        BLOCK(0x8010A5D8, 3);
        if (life == Life::running) goto follow;
        BLOCK(0x8010A5E4, 2);  // any other life
        goto finish;

    set_up:
        BLOCK(0x8010A5EC, 16);
        fix_view_at(self, anchor_x, spot_y, anchor_z);
        self->follow_flags() = self->follow_flags() | view_following_bit;

    follow:
        JOIN(0x8010A62C, 5);
        IF (main_actor->zone() == return_zone, AND(0x8010A640, 5, main_actor->y() < return_height),
            AND(0x8010A654, 4, main_actor->x() < return_line_x)) {
            BLOCK(0x8010A664, 4);
            main_actor->x() = return_line_x;
            main_actor->z() = return_z;
        }
        JOIN(0x8010A674, 14);
        self->position()->x() = u16(main_actor->x());
        self->position()->y() = u16(main_actor->y()) - follower_rise;
        self->position()->z() = u16(main_actor->z());
        CALL(resident_8006E3F4(self, self->position()), 0x8010A6AC, 8);
        aim->x() = anchor_x;
        aim->z() = anchor_z;
        a1 = self->position()->x();
        a2 = self->position()->z();
        CALL(heading_to_point(word(aim), a1, a2), 0x8010A6CC, 5);
        turned = s16(angle + half_turn);
        CALL(resident_cos(turned), 0x8010A6E0, 9);
        a0 = turned;
        offset_x = (anchor_distance * s32(cosine)) >> 12;
        CALL(resident_sin(a0), 0x8010A704, 20);  // stage-t-01's secondary entry, the flow controller's area entry
        aim->x() = u16(aim->x()) + offset_x;
        aim->z() = u16(aim->z()) - ((anchor_distance * s32(sine)) >> 12);
        height = u16(self->position()->y()) + aim_drop;
        aim->y() = height;
        if (s16(height) > spot_y) {
            BLOCK(0x8010A754, 2);
            aim->y() = spot_y;
        }
        JOIN(0x8010A75C, 5);
        CALL(move_view_towards(view_origin, aim, follower_count_or_mode), 0x8010A770);

    finish:
        BLOCK(0x8010A770, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::follow

BODY(stage_t, func_8010A5B8, stage_t::follow::follow_main_actor());
