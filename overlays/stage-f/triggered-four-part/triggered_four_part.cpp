// The four-part triggered actor: built from four part records, it follows the story step, the progress byte at
// 0x800BF9D6. Found below 13, it waits for 11 and then turns two of its parts by the pointer P, the carrier
// announcement at 0x800BF860, until the story step reads 13. Found at 13 or above, it is done at once, or it is armed:
// it waits to be triggered, plays a state table and records that in a progress bit.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_f_triggered_four_part {
namespace {

/// Values of TriggeredActor::sub_state_byte (byte +5): the handler table entries that the handlers' own writes fit.
enum Handler : u8 { opening_check, waiting, linked_rotation, armed = 4, done = 10 };
constexpr u8 handler_count = 11;
/// Values of TriggeredActor::activation_step (byte +6).
enum Activation : u8 { awaiting_trigger, table_running, progress_recorded };

/// Values of the state byte +4.
struct Lifecycle {
    enum : u8 { set_up, built, halted, not_built };
};

struct TriggeredActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)   // its sub-state of state 1, a Handler
    FIELD(u8, activation_step, 0x06)  // its step of the activation sequence
};

/// Q, the record at +0x38 of the pointer P, as far as the turn reads it.
struct RecordQ : Record {
    FIELD(u16, half_02, 0x02)
};

constexpr s32 parts = 4;
constexpr Address triggered_part_layout = 0x80133070, activation_table = 0x80133098;
constexpr Table<u32> handlers{0x80109624};
constexpr s32 resident_80051B04_a1 = 12, id_26 = 26, id_30 = 30;
constexpr u8 activation_recorded = 0x04;             // of progress_800BFA4B
constexpr u8 waiting_ends = 11, rotation_ends = 13;  // values of story_step
constexpr s32 paced_call_a0 = 133, turn_base = 2560, turn_step = 128;
constexpr s32 waiting_call_a0 = 26, waiting_call_a1 = 27;

Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TriggeredActor> self{s2};
    constexpr Ref<Actor> shifted{s0};  // moves along the part table, so that its part 0 is the one in hand
    constexpr Cursor<PartDescription> layout_entry{s1};
    constexpr Int pass_count{s3}, state{v1}, sub_state{v1}, step{v1};
    constexpr Ref<Actor> p{v0};

    ROUTINE(0x80119570, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x8011959C, 0x801195C4, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Lifecycle::set_up) {
            BLOCK(0x801195CC, 8);
            self->part_count() = parts;
            if (object_stack_count < parts) {
                BLOCK(0x801195EC, 3);
                self->main_state() = Lifecycle::not_built;
                goto finish;
            }
            BLOCK(0x801195F8, 11);
            self->byte_09() = parts;
            pass_count = 0;
            self->byte_0D() = 0;
            self->byte_0B() = 0;
            ++self->main_state();
            if (self->part_count() != 0) {
                BLOCK(0x80119624, 1);
                layout_entry = triggered_part_layout;
                shifted = self;
                do {
                    JOIN(0x80119628, 2);
                    CALL(resident_8007AAE8(), 0x80119630, 29);
                    shifted->part(0) = v0;
                    place_part_clearing_08_to_0C(shifted->part(0), layout_entry);
                    a0 = shifted->part(0);  // the part is read before the id
                    a1 = resident_80051B04_a1;
                    a2 = layout_entry->id();
                    CALL(resident_80051B04(), 0x801196A4, 5);
                    ++pass_count;
                    ++layout_entry;
                    shifted += width<Ptr<Part>>;
                } while (pass_count < self->part_count());
            }
            BLOCK(0x801196B8, 5);
            self->half_58() = 0;
            self->half_54() = 0;
            self->heading() = half_turn;
            goto finish;
        }
        WHEN(Lifecycle::built) {
            BLOCK(0x801196CC, 2);
            CALL(resident_8007778C(self), 0x801196D4, 2);
            if (v0 != 0) {
                BLOCK(0x801196DC, 2);
                CALL(resident_800517F8(self), 0x801196E4);
            }
            BLOCK(0x801196E4, 4);
            if (u32(sub_state = self->sub_state_byte()) >= handler_count) goto finish;
            BLOCK(0x801196F4, 8);
            JUMP(handlers[sub_state])
            CASE(0x80119714, 5) {
                if (story_step < rotation_ends) {
                    BLOCK(0x80119728, 4);
                    ++self->sub_state_byte();
                    goto finish;
                }
                BLOCK(0x80119738, 3);
                if (progress_800BF937 != 0) goto check_record;
                BLOCK(0x80119744, 2);
                CALL(resident_80051B04(self->part(0), resident_80051B04_a1, id_26), 0x8011974C, 4);
                self->sub_state_byte() = done;
                goto finish;
            check_record:
                BLOCK(0x8011975C, 4);
                // Bit 0x04 of progress_800BFA4B, left by an earlier activation sequence: done, without a call.
                if (progress_800BFA4B & activation_recorded) {
                    BLOCK(0x8011976C, 3);
                    self->sub_state_byte() = done;
                    goto finish;
                }
                BLOCK(0x80119778, 10);
                self->kind_active_byte() = 1;
                set_extents(self, 150, 300, 200, 400);
                CALL(resident_80051B04(self->part(0), resident_80051B04_a1, id_26), 0x801197A0, 3);
                self->sub_state_byte() = armed;
                goto finish;
            }
            CASE(0x801197AC, 5) {
                if (story_step != waiting_ends) goto finish;
                BLOCK(0x801197C0, 5);
                carrier_announcement = 0;
                CALL(resident_80074590(waiting_call_a0, waiting_call_a1, 0), 0x801197D4, 4);
                CALL(resident_80051B04(self->part(0), resident_80051B04_a1, id_26), 0x801197E4, 5);
                ++self->sub_state_byte();
                goto finish;
            }
            CASE(0x801197F8, 4) {
                // The two parts turn for as long as the pointer P is not 0.
                if (carrier_announcement == 0) goto story_check;
                BLOCK(0x80119808, 6);
                if ((frame_pacing & 0xF) == 0) {
                    BLOCK(0x80119820, 4);
                    CALL(resident_80074590(paced_call_a0, 0, 0), 0x80119830);
                }
                BLOCK(0x80119830, 14);
                p = carrier_announcement;
                self->part(1)->angle_08() = (turn_base - (p->record_38().as<RecordQ>()->half_02() << 9)) & 0xFFF;
                self->part(2)->angle_08() += turn_step;
            story_check:
                JOIN(0x80119868, 5);
                if (story_step != rotation_ends) goto finish;
                BLOCK(0x8011987C, 12);
                self->part(2)->angle_08() = 0;
                self->part(1)->angle_08() = 0;
                carrier_announcement = 0;
                self->sub_state_byte() = done;
                goto finish;
            }
            CASE(0x801198AC, 4) {
                step = self->activation_step();
                if (step == table_running) goto record_progress;
                RUN(0x801198BC, 0x801198E0, section::pass_tree_of_three(step));
                SELECT(step)
                WHEN(awaiting_trigger) {
                    // The trigger flag is cleared on every run: a value other than 1 is discarded.
                    BLOCK(0x801198E8, 4);
                    if (self->trigger_flag() == 1) {
                        BLOCK(0x801198F8, 4);
                        CALL(resident_object_set_state_table(self, 0, activation_table), 0x80119908, 6);
                        self->status_byte_70() = sequence_status_2;
                        self->kind_active_byte() = 2;
                        ++self->activation_step();
                    }
                    JOIN(0x80119920, 2);
                    self->trigger_flag() = 0;
                    goto finish;
                record_progress:
                    BLOCK(0x80119928, 5);
                    if (progress_800BFADA != 0) {
                        BLOCK(0x8011993C, 4);
                        CALL(resident_80051B04(self->part(0), resident_80051B04_a1, id_30), 0x8011994C, 8);
                        progress_800BFA4B |= activation_recorded;
                        ++self->activation_step();
                    }
                    goto play;
                }
                WHEN(progress_recorded) {
                play:
                    JOIN(0x8011996C, 2);
                    CALL(resident_80041098(self), 0x80119974, 4);
                    if (self->status_byte_70() == SequenceStatus::finished) {
                        BLOCK(0x80119984, 2);
                        CALL(resident_80042310(), 0x8011998C, 4);
                        self->sub_state_byte() = done;
                        self->activation_step() = awaiting_trigger;
                    }
                }
                goto finish;
            }
            ALSO(0x801199A4);
            END_JUMP
        }
        WHEN(Lifecycle::not_built) {
            BLOCK(0x8011999C, 2);
            CALL(resident_8007A624(self), 0x801199A4);
        }
    finish:
        BLOCK(0x801199A4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_triggered_four_part

BODY(stage_f, func_80119570, stage_f_triggered_four_part::behave());
