// The post object in the list: it follows its leader until the release signal (byte 0x800BF839 or 0x800BF80D
// nonzero), delivers its post on the delivery signal when it is the last in the line, and then waits to be carried.
#include "game/game.h"
#include "overlays/stage-z/post-object/post.h"

namespace stage_z::post_object {
namespace {

// Values of the follow step. The first gives way to the second only in deliver(), and the second
// returns to the first when the carry signal comes; any other value does nothing.
enum Step : u8 { waiting_for_delivery_signal, waiting_for_carry_signal };

constexpr u8 kind_active_at_release = 3;
constexpr int delivery_a1 = 114, delivery_a2 = 4;

constexpr Ref<PostObject> self{s0};

Answer deliver() {
    constexpr Int w{a1}, n{a0}, bit{v1}, one{a2};

    SECTION(0x8011F268) {
        BLOCK(0x8011F268, 5);
        w = post_flags;
        n = 0;
        if (!(w & delivery_signal)) return done();
        BLOCK(0x8011F27C, 3);
        bit = 0;
        one = 1;
        // Counts the post bits 0 to 2 that are still set, this object's own among them.
        do {
            JOIN(0x8011F288, 3);
            if (w & (one << (bit & 31))) {
                BLOCK(0x8011F294, 1);
                n = n + 1;
            }
            JOIN(0x8011F298, 4);
        } while ((bit = bit + 1) < 3);
        BLOCK(0x8011F2A8, 4);
        // The place is the number of post bits set before this object joined. With three in line
        // the newest has place 2 and matches n = 3; after its bit is cleared n is 2, so the next
        // signal falls to place 1.
        if (n - 1 == self->place_in_line()) {
            BLOCK(0x8011F2B8, 24);
            {
                // The signal is used up along with the object's own bit. If it stayed set, the
                // object one place lower would match the reduced count and deliver on the same
                // signal.
                const u32 cleared = post_flags & ~delivery_signal;
                post_flags = cleared;
                post_flags = cleared & ~(1u << (self->post_number() & 31));
            }
            delivered_posts |= 1 << (self->post_number() & 31);
            CALL(resident_800440E4(main_actor, delivery_a1, delivery_a2), 0x8011F318, 5);
            ++self->follow_step();
        }
        JOIN(0x8011F32C, 7);
        post_flags &= ~bit_31;
        return done();
    }
}

Answer follow_phase_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int d{v0}, progress{a0}, step{v1};

    ROUTINE(0x8011F1BC, 10) {
        d = main_actor->byte_01();
        frame.open();
        self = a0;
        // The flag is copied from the main actor every frame, and at 0 the two calls are skipped
        // while the following itself goes on.
        if ((self->flag() = d) != 0) {
            BLOCK(0x8011F1E4, 2);
            CALL(resident_80076D68(self), 0x8011F1EC, 2);
            CALL(resident_80077E7C(self), 0x8011F1F4);
        }
        BLOCK(0x8011F1F4, 2);
        CALL(track_leader(self), 0x8011F1FC, 6);
        progress = progress_flags;
        if (progress_800BF839 == 0) {
            BLOCK(0x8011F214, 4);
            if (progress_800BF80D == 0) goto steps;
        }
        BLOCK(0x8011F224, 9);
        // The release drops all post bits and pending signals at once, and the follow steps are
        // skipped for this frame.
        post_flags = 0;
        self->kind_active_byte() = kind_active_at_release;
        self->phase() = leaping;
        self->state() = 0;
        self->zone_kind() = scratch_1F800207;
        goto leave;
    steps:
        BLOCK(0x8011F248, 4);
        // The step is read once, so an object that delivers now tests the carry signal on a later
        // frame at the earliest.
        if ((step = self->follow_step()) == waiting_for_delivery_signal) {
            RUN(0x8011F268, 0x8011F32C, deliver());
        } else {
            BLOCK(0x8011F258, 2);
            if (step != waiting_for_carry_signal) {
                BLOCK(0x8011F260, 2);
                goto leave;
            }
            BLOCK(0x8011F348, 4);
            if (carry_signal) {
                BLOCK(0x8011F358, 3);
                self->state() = 0;
                self->follow_step() = 0;
                self->phase() = carried;
            }
        }
    leave:
        JOIN(0x8011F364, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::post_object

BODY(stage_z, func_8011F1BC, stage_z::post_object::follow_phase_body());
