// An object of one part that, once other code stores a nonzero trigger flag +0x2B, moves 120 units along +y over eight
// runs, waits there until the flag is cleared, and moves back over eight more. It ends as soon as
// progress_800BF816 is clear. One type starts lowered when its progress bit is set.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_g_lowering_object {
namespace {

// The three values hang together: 8 runs of 15 make 120. Type 101 can add move_length in one go,
// while the way back takes 8 × 15 off again, so a change to one that breaks the product leaves
// that object off its raised y.
constexpr s16 move_runs = 8, move_step = 15, move_length = 120;
constexpr u8 part_byte_3F = 8, byte_0D_value = 4;
constexpr u8 pre_lowered_type = 101;  // starts lowered while bit 0 of progress_800BFA0B is set
constexpr u32 block_word = 0x4C;      // the word of the resource block that gives the part's +0x40 its offset

constexpr Cell<u32> resource_word_800ECFC8 = resource_ptr_table[28];

/// Values of Actor::sub_state_05.
enum SubState : u8 { resting, moving, lowered, moving_back };
// The resting test is only against zero, so a 2 found at rest would start a move as well. The
// object overwrites the flag as each move ends, so a value stored by other code during a move is
// lost.
enum TriggerFlag : u8 { flag_clear = 0, move_ended = 2 };                    // any other nonzero value starts the move
enum KindActive : u8 { kind_active_set_up = 1, kind_active_triggered = 3 };  // back at rest, it is 1 again

struct LoweringObject : Actor {
    FIELD(s16, set_up_y, 0x60)  // the y half at set-up
};

constexpr Ref<LoweringObject> self{s1};

// Does one run of the object, chosen by the lifecycle byte: set-up, then the movement steps, then
// the closing call. A change of lifecycle or sub-state takes effect on the next run, because each
// is read once, before its branch.
Answer lowering_object() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    // Several names share a register, so assigning one destroys another: base replaces lifecycle
    // in s0, which only the set-up branch can afford, as the running branch still needs lifecycle
    // when the way back ends.
    constexpr Int lifecycle{s0}, one{v1}, answer_8007778C{v0}, base{s0}, sub_state{v1}, type{v1}, count{v0}, next{v0},
        offset{v0}, y{v0};
    constexpr Ref<Part> part{v0};

    STORES(0x80117FC4, 0x80117FCC, 0x80117FD0, 0x80118014, 0x8011802C, 0x80118030, 0x80118038, 0x80118048, 0x80118050,
           0x80118058, 0x80118060, 0x80118064, 0x80118068, 0x80118070, 0x80118078, 0x8011807C, 0x80118088, 0x80118094,
           0x801180A0, 0x801180AC, 0x801180B8, 0x801180C4, 0x801180D8, 0x801180E4, 0x801180F0, 0x801180F4, 0x80118118,
           0x80118124, 0x80118128, 0x80118134, 0x80118150, 0x801181B8, 0x801181C8, 0x801181DC, 0x801181E4, 0x8011820C,
           0x80118218, 0x80118228, 0x80118238, 0x8011823C, 0x80118240, 0x80118250);
    ROUTINE(0x80117FC0, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        RUN(0x80117FE4, 0x8011800C, section::choose_tree<section::short_tree_of_four>(lifecycle, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) {
            BLOCK(0x80118014, 5);
            self->part_count() = one;
            // Tested before resident_8007AAE8 is called for the part; with a count of zero or less
            // the object goes straight to ending and none of the set-up below is done.
            if (object_stack_count <= 0) goto end_object;
            BLOCK(0x80118028, 19);
            next = self->lifecycle_byte();
            self->byte_09() = 1;
            self->kind_active_byte() = kind_active_set_up;
            self->lifecycle_byte() = next + 1;
            // Read ahead of the call and kept in s0, because the offset is added to it only after
            // resident_8007AAE8 has returned.
            base = resource_word_800ECFC8;
            self->byte_0D() = byte_0D_value;
            self->size_value_80() = 60;
            self->size_value_82() = 120;
            self->byte_0B() = 0;
            self->flag_29() = 0;
            self->size_value_84() = 196;
            self->size_value_86() = 196;
            CALL(resident_8007AAE8(), 0x80118074, 36);
            // The part is the call's answer, still in v0. The next store uses that register too;
            // later ones read the pointer back from the object.
            self->part(0) = part;
            part->half_06() = -1;
            self->part(0)->half_00() = 0;
            self->part(0)->half_02() = 0;
            self->part(0)->half_04() = 0;
            self->part(0)->half_08() = 0;
            self->part(0)->half_0A() = 0;
            self->part(0)->angle_0C() = 0;
            // The word is an offset from the start of the block, not an address: a block at
            // 0x80100000 holding 0x200 there would give the part 0x80100200.
            offset = at<u32>(base + block_word);
            base = base + offset;
            self->part(0)->word_40() = base;
            self->part(0)->byte_3F() = part_byte_3F;
            y = self->y();
            type = self->type_index();
            self->trigger_flag() = flag_clear;
            // Stored before the type test, so for a type 101 object that starts lowered it still
            // holds the raised y, 120 less than its actual y.
            self->set_up_y() = y;
            // Other types leave here with sub_state_05 as it was found, so they begin at rest only
            // if that byte is already 0.
            if (type != pre_lowered_type) goto finish;
            BLOCK(0x80118104, 5);
            if (!(progress_800BFA0B & 1)) goto finish;
            BLOCK(0x80118118, 8);
            self->kind_active_byte() = kind_active_triggered;
            y = self->y();
            // The flag must be nonzero here: the lowered state takes zero as the order to move
            // back and would start the return on its first active run.
            self->trigger_flag() = move_ended;
            self->sub_state_05() = lowered;
            self->y() = y + move_length;
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x80118138, 5);
            // Checked ahead of resident_8007778C and the sub-state, so the object ends even in the
            // middle of a move.
            if (!progress_800BF816) goto end_object;
            BLOCK(0x80118154, 2);
            CALL(resident_8007778C(self), 0x8011815C, 2);
            // On a zero answer the timer and y both stand still, so the eight runs of a move count
            // only those on which the answer is nonzero.
            if (!answer_8007778C) goto finish;
            BLOCK(0x80118164, 4);
            sub_state = self->sub_state_05();
            RUN(0x80118174, 0x8011819C, section::choose_tree<section::short_tree_of_four>(sub_state, moving));
            SELECT(verdict())
            WHEN(resting) {
                BLOCK(0x801181A4, 4);
                if (self->trigger_flag() != flag_clear) {
                    BLOCK(0x801181B4, 2);
                    self->kind_active_byte() = kind_active_triggered;
                    // Shares the arming code in the lowered branch. Its increment turns resting
                    // (0) into moving (1) here, and lowered (2) into moving_back (3) there. The
                    // arming run itself does not change y.
                    goto start_move;
                }
            }
            WHEN(moving) {
                BLOCK(0x801181BC, 7);
                count = u16(self->timer()) - 1;
                self->timer() = count;
                // The run that brings the timer to zero still goes on to the y step below. From 8
                // the count goes 7, 6 and so on to 0, giving eight steps: a y of 100 ends at 220.
                if (u16(count) == 0) {
                    BLOCK(0x801181D8, 4);
                    next = self->sub_state_05();
                    // Replaces whatever the flag holds, so a clear made during the descent does
                    // not count; it has to come once the object is lowered.
                    self->trigger_flag() = move_ended;
                    self->sub_state_05() = next + 1;
                }
                JOIN(0x801181E8, 3);
                y = u16(self->y()) + move_step;
                goto store_y;
            }
            WHEN(lowered) {
                BLOCK(0x801181F4, 4);
                if (self->trigger_flag() == flag_clear) {
                start_move:
                    BLOCK(0x80118204, 6);
                    next = self->sub_state_05();
                    self->timer() = move_runs;
                    self->sub_state_05() = next + 1;
                }
            }
            WHEN(moving_back) {
                BLOCK(0x8011821C, 7);
                count = u16(self->timer()) - 1;
                self->timer() = count;
                if (u16(count) == 0) {
                    BLOCK(0x80118238, 3);
                    // Written outright, since adding one to moving_back would give 4, which is no
                    // sub-state.
                    self->sub_state_05() = resting;
                    self->trigger_flag() = flag_clear;
                    // The lifecycle is 1 in this branch, the same value as kind_active_set_up.
                    self->kind_active_byte() = lifecycle;
                }
                JOIN(0x80118244, 3);
                y = u16(self->y()) - move_step;
            store_y:
                JOIN(0x80118250, 1);
                self->y() = y;
            }
            JOIN(0x80118254, 2);
            CALL(resident_800517F8(self), 0x8011825C, 2);
            goto finish;
        }
        WHEN(Life::ending) {
            BLOCK(0x80118264, 2);
            CALL(resident_8007A624(self), 0x8011826C);
        }
        goto finish;
    end_object:
        BLOCK(0x8011814C, 2);
        // Shared by a failed set-up and a cleared progress byte. Only the byte is stored now;
        // resident_8007A624 is called on the following run.
        self->lifecycle_byte() = Life::ending;
    finish:
        BLOCK(0x8011826C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_lowering_object

BODY(stage_g, func_80117FC0, stage_g_lowering_object::lowering_object());
