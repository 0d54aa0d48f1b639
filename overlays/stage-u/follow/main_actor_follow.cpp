// Stage U's view follower: it fixes the view at a spot, then, while the main actor is in one zone, follows it and
// eases the view back to that spot. Bit 7 of its flags tells whether it followed on its last call.
#include "game/camera.h"
#include "game/game.h"
#include "game/transform.h"
#include "game/view_follower.h"

namespace stage_u::follow {
namespace {

/// The zone of the main actor in which the record follows it.
constexpr u8 followed_zone = 9;
/// Where the view is fixed.
constexpr s16 spot_x = 3082, spot_y = -5464, spot_z = 4801;

/// a0: the follower.
Answer follow_in_zone() {
    constexpr Frame frame{40, 32, ra};
    // Only the whole parts are written.
    constexpr LocalRecord<Position> spot{16};
    constexpr Ref<ViewFollower> self{a0};
    // Unlike stage R's follower, this one keeps the flags out of a2, which resident_8006E3F4 finds as it came.
    constexpr Int life{v1}, flags{v0};

    ROUTINE(0x8010A248, 6) {
        frame.open();
        life = self->life();
        if (life == Life::set_up) goto set_up;
        BLOCK(0x8010A260, 3);
        if (life == Life::running) goto follow;
        BLOCK(0x8010A26C, 2);  // any other life
        goto finish;

    set_up:
        BLOCK(0x8010A274, 16);
        fix_view_at(self, spot_x, spot_y, spot_z);

    follow:
        JOIN(0x8010A2B4, 8);
        flags = self->follow_flags() & view_follow_mode_bits;
        self->follow_flags() = flags;
        if (main_actor->zone() != followed_zone) goto finish;
        BLOCK(0x8010A2D4, 11);
        self->follow_flags() = flags | view_following_bit;
        self->position()->x() = u16(main_actor->x());
        self->position()->y() = u16(main_actor->y());
        self->position()->z() = u16(main_actor->z());
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010A300, 11);
        spot->x() = spot_x;
        spot->y() = spot_y;
        spot->z() = spot_z;
        CALL(move_view_towards(view_origin, spot, follower_count_or_mode), 0x8010A32C);

    finish:
        BLOCK(0x8010A32C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::follow

BODY(stage_u, func_8010A248, stage_u::follow::follow_in_zone());
