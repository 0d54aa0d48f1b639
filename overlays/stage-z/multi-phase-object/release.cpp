// The multi-phase object signals its linked records, falls away and then marks them; every frame its position is copied
// into the record at 0x800E8008.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Plays out a release in three steps kept in step_06, one branch a call: it passes five linked
// records to a resident routine and prepares the fall, then moves the object for 15 frames, then
// marks the linked records and advances the driver's sub-state. The fall runs on the timer, pull
// and speed that the first step writes, so that step has to come first. The branches meet at
// common_end, which copies the position after that call's own changes to it.
enum Step : u8 { releasing, falling_away, marking };

/// Steps through the link words from the object's record, one word at a time.
struct LinkWord : Record {
    // One word, so ++ moves the cursor 4 bytes while the field stays at +0xC0: pass i reads the
    // object's word at 0xC0 + 4 × i, up to 0xD0 for i = 4.
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, linked_record, 0xC0)
};

constexpr int linked_records = 5, value_28 = 28;
constexpr u8 kind_active_value = 2, first_link_byte_3F = 72, other_links_byte_3F = 48, flags_0D_value = 4;
constexpr int fall_frames = 15, fall_pull = 512, x_step = 30, angle_step = 256;
constexpr int value_1548 = 1548, value_1548_a2 = -50, value_16 = 16, value_3 = 3;

constexpr Ref<PhaseObject> self{s2};
constexpr Int answer{v0};

Answer release_linked_parts_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int step{v1}, i{s0}, k{v1};
    constexpr Cursor<LinkWord> link_word{s1};
    constexpr Address common_end = 0x801259CC;

    ROUTINE(0x801257E8, 10) {
        frame.open();
        self = a0;
        if ((step = self->step_06()) != falling_away) {
            RUN(0x80125810, 0x80125830, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(releasing) {
                BLOCK(0x80125838, 2);
                i = 0, link_word = self;
                do {
                    JOIN(0x80125840, 6);
                    CALL(resident_80051B04(link_word->linked_record(), value_28, i), 0x80125858, 3);
                    ++link_word;
                } while (++i < linked_records);
                BLOCK(0x80125864, 19);
                self->kind_active_byte() = kind_active_value;
                self->fall_timer() = fall_frames;
                self->vertical_pull() = fall_pull;
                self->vertical_speed() = 0;
                ++self->step_06();
                self->x() = u16(self->target_point()->x());
                self->y() = u16(self->target_point()->y());
                self->z() = u16(self->target_point()->z());
                self->heading() = u16(self->base_heading()) + quarter_turn;
                CALL(resident_rand(), 0x801258B0, 4);
                // The low four bits times 256 pick one of 16 start angles, 0 to 3840; a random
                // value ending in 7 gives 1792.
                self->angle_58() = (answer & 15) << 8;
            }
            WHEN(marking) {
                BLOCK(0x8012594C, 10);
                self->flags_0D() = flags_0D_value;
                self->linked_record_C0(0)->byte_3F() = first_link_byte_3F;
                // The loop tests its count at the end, so this guard keeps it from running for a
                // count of 0 or 1. The first record is marked either way; a count of 3 writes 72,
                // 48, 48.
                if (1 < self->link_count()) {
                    BLOCK(0x80125974, 1);
                    k = 1;
                    do {
                        JOIN(0x80125978, 8);
                        self->linked_record_C0(k)->byte_3F() = other_links_byte_3F;
                    } while (++k < self->link_count());
                }
                BLOCK(0x80125998, 8);
                // The step goes back to 0 together with the driver's advance, so the next
                // sub-state does not inherit step 2.
                self->step_06() = 0;
                ++self->driver_sub_state();
                CALL(resident_80074590(value_16, value_3, 0), 0x801259B8, 4);
                CALL(resident_8003116C(ending_a0, self->position(), ending_a2), 0x801259C8, 1);
            }
            return continue_at(common_end);
        }
        BLOCK(0x801258C0, 5);
        // Tested before the decrement, so the call is made at 15, 13 and so on down to 1, eight
        // times in one fall.
        if (self->fall_timer() & 1) {
            BLOCK(0x801258D4, 3);
            CALL(resident_8003116C(value_1548, self->position(), value_1548_a2), 0x801258E0);
        }
        BLOCK(0x801258E0, 7);
        // Reaching 0 only selects the next step. The move below still runs in this frame, which
        // makes 15 moves and 450 in x.
        if (--self->fall_timer() == 0) {
            BLOCK(0x801258FC, 4);
            ++self->step_06();
        }
        JOIN(0x8012590C, 16);
        self->x() = u16(self->x()) + x_step;
        {
            // The old speed moves y before the pull is added: the first falling frame adds 0, the
            // second 512 << 8.
            const s16 speed = self->vertical_speed();
            self->fine_y() += speed << 8;
            self->vertical_speed() = speed + self->vertical_pull();
        }
        self->angle_58() += angle_step;

        BLOCK(common_end, 21);
        copy_position_into_record_800E8008(self);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_801257E8, stage_z::phase_object::release_linked_parts_body());
