// The two-part tilting actor: when started it tilts its second part forward with a growing speed, shakes it there,
// tilts it back, shakes it again and comes to rest. The one marked by byte +3 = 1 also answers the story step:
// it announces itself through carrier_announcement and starts its tilt at once.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_f_tilting_actor {
namespace {

/// Values of TiltingActor::tilt_sub_state (byte +5), as the step table in overlay data is laid out.
enum TiltSubState : u8 { rest, armed, tilt_forward, shake_forward, tilt_back, shake_back };
constexpr u8 sub_state_count = 6;

/// Values of the state byte +4.
struct Lifecycle {
    enum : u8 { set_up, built, halted, not_built };
};

struct TiltingActor : Actor {
    FIELD(u8, tilt_sub_state, 0x05)  // its tilt sub-state
    FIELD(u8, start_flag_2B, 0x2B)   // set from outside, or by the actor itself when it answers the story step; cleared
                                     // at set-up, with byte +0 = 3 at the start of a frame, and at the end of every
                                     // frame of state 1
    FIELD(u16, shake_countdown, 0x40)
    FIELD(u16, tilt_speed, 0x52)
};

constexpr s32 parts = 2;
constexpr u8 story_step_answerer = 1;  // byte +3 of the actor that answers the story step
constexpr u8 story_step_answered = 5, story_step_written = 6;
constexpr Address tilt_part_layout = 0x80133240;
constexpr Table<u32> tilt_steps{0x8010976C};
constexpr s32 set_up_a1 = 12;
constexpr s32 rest_angle = -256, forward_angle = 256, speed_step = 8, start_speed = 128;
constexpr u16 forward_shakes = 8, back_shakes = 4;
constexpr s32 forward_shake_base = 224, back_shake_base = -288;  // plus 0 to 63
constexpr s32 tilt_start_a0 = 49, tilt_back_a0 = 24, tilt_back_a1 = 10;
constexpr u8 bit_1 = 2;  // of progress_800BF8DB (value 2), while it is above 0

Answer behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TiltingActor> self{s2};
    constexpr Ref<Actor> word_cursor{
        s0};  // the actor, moved on 4 bytes a pass, so that its part 0 is the word of the pass
    constexpr Cursor<PartDescription> layout_entry{s1};
    constexpr Int part_index{s3}, state{v1}, sub_state{v1}, story{v1}, one{a0};

    ROUTINE(0x8011CB34, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        RUN(0x8011CB60, 0x8011CB88, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Lifecycle::set_up) {
            BLOCK(0x8011CB90, 8);
            self->part_count() = parts;
            if (object_stack_count < parts) {
                BLOCK(0x8011CBB0, 3);
                self->main_state() = Lifecycle::not_built;
                goto finish;
            }
            BLOCK(0x8011CBBC, 16);
            part_index = 0;
            {
                const bool has_parts = self->part_count() != 0;
                self->byte_09() = 2;
                self->extents(0) = 80;
                self->extents(1) = 160;
                self->extents(2) = 300;
                self->kind_active_byte() = one;
                self->extents(3) = 600;
                self->byte_0D() = 0;
                self->byte_0B() = 0;
                if (!has_parts) goto built_all;
            }
            BLOCK(0x8011CBFC, 1);
            layout_entry = tilt_part_layout;
            word_cursor = self;
            do {
                JOIN(0x8011CC00, 3);
                ++part_index;
                CALL(resident_8007AAE8(), 0x8011CC0C, 29);
                word_cursor->part(0) = v0;
                place_part_clearing_08_to_0C(word_cursor->part(0), layout_entry);
                a0 = word_cursor->part(0);  // the part is read back before the call
                a1 = set_up_a1;
                a2 = layout_entry->half_08();
                CALL(resident_80051B04(), 0x8011CC80, 5);
                ++layout_entry;
                word_cursor += width<Ptr<Part>>;
            } while (part_index < self->part_count());
        built_all:
            BLOCK(0x8011CC94, 8);
            self->part(1)->angle_0C() = rest_angle;
            self->start_flag_2B() = 0;
            ++self->main_state();
            goto finish;
        }
        WHEN(Lifecycle::built) {
            BLOCK(0x8011CCB4, 5);
            // While byte 0x800BF8DB is above 0 with bit 1 set, byte +0 is 3 and the start flag is cleared.
            if (s8(progress_800BF8DB) <= 0) goto write_kind_active_1;
            BLOCK(0x8011CCC8, 3);
            if ((progress_800BF8DB & bit_1) == 0) goto write_kind_active_1;
            BLOCK(0x8011CCD4, 3);
            self->kind_active_byte() = 3;
            self->start_flag_2B() = 0;
            goto call_8007778C;
        write_kind_active_1:
            BLOCK(0x8011CCE0, 1);
            self->kind_active_byte() = one;
        call_8007778C:
            JOIN(0x8011CCE4, 2);
            CALL(resident_8007778C(self), 0x8011CCEC, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x8011CCF4, 4);
            if (u32(sub_state = self->tilt_sub_state()) >= sub_state_count) goto tail;
            BLOCK(0x8011CD04, 8);
            JUMP(tilt_steps[sub_state])
            CASE(0x8011CD24, 4) {
                if (self->byte_03() != story_step_answerer) goto leave_rest;
                BLOCK(0x8011CD34, 4);
                story = story_step;
                if (u32(story) >= story_step_written) goto leave_rest;
                BLOCK(0x8011CD44, 3);
                // Below 5 the actor stays in sub-state 0, but a start from outside still tilts it.
                if (story != story_step_answered) goto wait_armed;
                BLOCK(0x8011CD50, 5);
                story_step = story_step_written;
                carrier_announcement = self;
                self->start_flag_2B() = 1;
            leave_rest:
                JOIN(0x8011CD64, 3);
                self->tilt_sub_state() = armed;
            wait_armed:
                JOIN(0x8011CD70, 4);
                if (self->start_flag_2B() == 0) goto tail;
                BLOCK(0x8011CD80, 3);
                CALL(resident_80074590(tilt_start_a0, 0, 0), 0x8011CD8C, 7);
                self->kind_active_byte() = 3;
                self->tilt_speed() = start_speed;
                self->tilt_sub_state() = tilt_forward;
                goto tail;
            }
            ALSO(0x8011CD70);
            CASE(0x8011CDA8, 12) {
                // The new speed and the new angle are used as they were stored, without reading them back.
                {
                    const u16 speed = u16(self->tilt_speed() + speed_step);
                    self->tilt_speed() = speed;
                    const Ptr<Part> part_1 = self->part(1);
                    const s16 angle = s16(u16(part_1->angle_0C()) + speed);
                    part_1->angle_0C() = angle;
                    if (angle <= forward_angle) goto tail;
                }
                BLOCK(0x8011CDD8, 4);
                self->shake_countdown() = forward_shakes;
                ++self->tilt_sub_state();
                goto tail;
            }
            CASE(0x8011CDE8, 6) {
                if (--self->shake_countdown() != 0) goto shake_forward_step;
                BLOCK(0x8011CE00, 7);
                self->part(1)->angle_0C() = forward_angle;
                self->tilt_speed() = 0;
                ++self->tilt_sub_state();
                goto tail;
            shake_forward_step:
                BLOCK(0x8011CE1C, 2);
                CALL(resident_rand(), 0x8011CE24, 4);
                self->part(1)->angle_0C() = (v0 & 0x3F) + forward_shake_base;
                goto tail;
            }
            CASE(0x8011CE34, 12) {
                {
                    const u16 speed = u16(self->tilt_speed() + speed_step);
                    self->tilt_speed() = speed;
                    const Ptr<Part> part_1 = self->part(1);
                    const s16 angle = s16(u16(part_1->angle_0C()) - speed);
                    part_1->angle_0C() = angle;
                    if (angle >= rest_angle + 1) goto tail;
                }
                BLOCK(0x8011CE64, 4);
                CALL(resident_80074590(tilt_back_a0, tilt_back_a1, 0), 0x8011CE74, 6);
                self->shake_countdown() = back_shakes;
                ++self->tilt_sub_state();
                goto tail;
            }
            CASE(0x8011CE8C, 6) {
                if (--self->shake_countdown() != 0) goto shake_back_step;
                BLOCK(0x8011CEA4, 7);
                self->kind_active_byte() = ActorFlag::bit_0x01;
                self->part(1)->angle_0C() = rest_angle;
                self->tilt_sub_state() = rest;
                goto tail;
            shake_back_step:
                BLOCK(0x8011CEC0, 2);
                CALL(resident_rand(), 0x8011CEC8, 4);
                self->part(1)->angle_0C() = (v0 & 0x3F) + back_shake_base;
            }
            END_JUMP
        tail:
            JOIN(0x8011CED8, 4);
            {
                const bool byte_01_set = self->byte_01() != 0;
                self->start_flag_2B() = 0;
                if (!byte_01_set) goto finish;
            }
            BLOCK(0x8011CEE8, 2);
            CALL(resident_800517F8(self), 0x8011CEF0, 2);
            goto finish;
        }
        WHEN(Lifecycle::not_built) {
            BLOCK(0x8011CEF8, 2);
            CALL(resident_8007A624(self), 0x8011CF00);
        }
    finish:
        BLOCK(0x8011CF00, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_tilting_actor

BODY(stage_f, func_8011CB34, stage_f_tilting_actor::behaviour());
