// The two workers of the five-part mover that move the object and main_actor together: along +x after main_actor's
// arc, and along -x, with main_actor moved off at the end.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "overlays/stage-g/five-part-mover/five_part_mover.h"

namespace stage_g::five_part_mover {
namespace {

constexpr u8 taken_over_state = 0x21;  // main_actor +5 when the workers take it over
constexpr u8 awaited_byte_70 = 0xFF;   // +0x70: sub-state 0 waits until it reads this
constexpr u8 call_54DAC_25 = 25, call_54DAC_a2 = 4, call_54DAC_a2_8 = 8,
             call_54DAC_2 = 2;  // resident_80054DAC's a1, a2
constexpr s16 arc_speed = -12800, arc_y_acceleration = 0x380;
constexpr s16 arc_level = -3410, off_level = -3200;  // less the main actor's +0x84
constexpr s16 arc_end_x = 0x2BF2, off_x = 0x29FE;    // 11250 and 10750
constexpr s16 arc_step = 12, off_step = 16;
constexpr s16 value_0xC0 = 0xC0, top_speed = 0x4000, top_off_speed = 0x3000;
constexpr s16 least_part_turn = 256;
constexpr s16 gate_x = 0x32C8;  // 13000: past it the move along +x sets the gate byte and the progress values
constexpr u8 byte_80F_value = 2, byte_839_value = 1;
constexpr u16 half_83A_value = 0x400;
constexpr s16 drive_end_speed = -14336, value_0x380 = 0x380, y_acceleration_step = 3584;
constexpr u8 wrap_a0 = 0x89, call_80074590_a0_3 = 3, drive_end_a0 = 0x32, bounce_a0 = 0x2F;
constexpr s16 drive_end_a1 = -6, drive_end_a2 = 0x37, bounce_a1 = -14;
constexpr u8 stage_state_2 = 2, stage_state_3 = 3;  // main_actor's stage state byte
constexpr u8 last_step = 5;                         // only this step can end the sequence

constexpr Table<u32> landing_words{0x801096DC};  // four, of which a random one is taken
constexpr LocalTable<u32> words{0x10};
constexpr Table<u32> step_table{0x801096EC};  // six words, indexed by +6

/// Along +x: main_actor moves on its arc along +x to its level, then the object accelerates along +x and
/// main_actor's x follows the object's.
Answer move_along_plus_x() {
    constexpr Frame frame{48, 32, s0, s1, ra, s2};
    constexpr Ref<FivePartMover> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int sub_state{v1}, level{s2}, turn{a2}, index{a1};
    constexpr Ref<FivePartMover> slot{a0};
    constexpr Ref<Part> wrapping{v0}, part{v1}, wrapped{a0};
    constexpr Int turned{v1};

    STORES(0x8011AEF4, 0x8011AF00, 0x8011AF04, 0x8011AF08, 0x8011AF70, 0x8011AF78, 0x8011AF7C, 0x8011AF88, 0x8011AF90,
           0x8011AFB0, 0x8011AFC8, 0x8011AFDC, 0x8011AFF0, 0x8011B034, 0x8011B038, 0x8011B03C, 0x8011B048, 0x8011B05C,
           0x8011B068, 0x8011B094, 0x8011B098, 0x8011B0A8, 0x8011B0BC, 0x8011B0D4, 0x8011B0DC, 0x8011B0E8, 0x8011B0F0,
           0x8011B0F4, 0x8011B104, 0x8011B118, 0x8011B130, 0x8011B15C, 0x8011B190, 0x8011B1C4, 0x8011B1E0);
    ROUTINE(0x8011AEF0, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        a0 = 1;
        main = main_actor;
        RUN(0x8011AF1C, 0x8011AF48, section::pass_wide_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(0) {
            // Waits until +0x70 reads 0xFF, then takes main_actor over for its arc.
            BLOCK(0x8011AF50, 4);
            a0 = main;
            if (self->byte_70() != awaited_byte_70) goto each_frame;
            BLOCK(0x8011AF60, 3);
            CALL(resident_80054DAC(main, call_54DAC_25, call_54DAC_a2), 0x8011AF6C, 10);
            main->state() = taken_over_state;
            main->sub_state() = 0;
            self->vertical_speed() = arc_speed;
            {
                const u8 next = self->sub_state() + 1;
                self->y_acceleration() = arc_y_acceleration;
                self->sub_state() = next;
            }
        each_frame:
            JOIN(0x8011AF94, 2);
            CALL(resident_80041098(self), 0x8011AF9C, 2);
            goto finish;
        }
        WHEN(1) {
            // main_actor's arc along +x, until, with +0x4A no longer negative, its y half is at least -3410 less its
            // +0x84.
            BLOCK(0x8011AFA4, 9);
            {
                const s16 x = u16(main->x()) + arc_step;
                main->x() = x;
                if (!(x >= arc_end_x)) goto arc_done;
            }
            BLOCK(0x8011AFC8, 1);
            main->x() = arc_end_x;
        arc_done:
            JOIN(0x8011AFCC, 14);
            {
                const u16 old_speed = self->vertical_speed();  // the speed first, then what it gains
                const u16 speed = old_speed + u16(self->y_acceleration());
                self->vertical_speed() = speed;
                main->fine_y() = main->fine_y() + s32(s16(speed)) * 256;
            }
            level = arc_level;
            if (self->vertical_speed() < 0) goto finish;
            BLOCK(0x8011B004, 6);
            {
                const s16 value_84 = main->half_84();
                a0 = call_80074590_a0_3;
                if (main->y() < s32(level) - value_84) goto finish;
            }
            BLOCK(0x8011B01C, 14);
            words[0] = landing_words[0];
            words[1] = landing_words[1];
            words[2] = landing_words[2];
            a3 = landing_words[3];
            words[3] = a3;
            CALL(resident_80074590(call_80074590_a0_3, 0, 0), 0x8011B054, 6);
            {
                const s16 value_84 = main->half_84();
                main->x() = arc_end_x;
                main->y() = s32(level) - value_84;
            }
            CALL(resident_rand(), 0x8011B06C, 8);
            CALL(resident_80054DAC(main, words[v0 & 3], call_54DAC_a2_8), 0x8011B08C, 13);
            wrapping = self->part(1);
            self->speed_48() = 0;
            self->half_4E() = value_0xC0;
            wrapping->angle_0C() = u16(wrapping->angle_0C()) & 0xFFF;
            self->sub_state() = self->sub_state() + 1;
            goto finish;
        }
        WHEN(2) {
            BLOCK(0x8011B0C0, 5);
            if (self->x() < gate_x) goto speed_up;
            BLOCK(0x8011B0D4, 13);
            // Past x 13000: 2 to the scratchpad byte 0x1F800236, object_gate_byte and byte 0x800BF80F; 1 to byte
            // 0x800BF839 and 0x400 to halfword 0x800BF83A.
            scratch_1F800236 = sub_state;
            object_gate_byte = sub_state;
            progress_800BF80F = byte_80F_value;
            progress_800BF839 = byte_839_value;
            progress_800BF83A = half_83A_value;
            self->sub_state() = self->sub_state() + 1;
            goto speed_up;
        }
        WHEN(3) goto speed_up;
        else goto finish;

    speed_up:
        JOIN(0x8011B108, 10);
        {
            const u16 old_speed = self->speed_48();  // the speed first, then what it gains
            const s16 speed = old_speed + u16(self->half_4E());
            self->speed_48() = speed;
            if (!(speed >= top_speed)) goto sped;
        }
        BLOCK(0x8011B130, 1);
        self->speed_48() = top_speed;
    sped:
        JOIN(0x8011B134, 11);
        turn = self->speed_48() >> 6;
        {
            const s16 speed = self->speed_48();
            self->fine_x() = self->fine_x() + s32(speed) * 256;
        }
        if (s32(turn) < least_part_turn) {
            BLOCK(0x8011B160, 1);
            turn = least_part_turn;
        }
        // Parts 1 on turn by the speed; part 1's +0xC at 4096 or more is masked to 0xFFF, with a call of
        // resident_80074590.
        JOIN(0x8011B164, 5);
        index = 1;
        if (!(u32(self->part_count()) > 1)) goto wrap;
        BLOCK(0x8011B178, 1);
        slot = word(self) + 4;
        do {
            JOIN(0x8011B17C, 11);
            part = slot->part(0);
            part->angle_0C() = u16(part->angle_0C()) + u16(turn);
            index = index + 1;
            slot = word(slot) + 4;
        } while (s32(index) < s32(self->part_count()));
    wrap:
        BLOCK(0x8011B1A8, 7);
        wrapped = self->part(1);
        v0 = wrapped->angle_0C();
        turned = u16(wrapped->angle_0C());
        if (s32(v0) < 4096) goto follow;
        BLOCK(0x8011B1C4, 5);
        wrapped->angle_0C() = turned & 0xFFF;
        CALL(resident_80074590(wrap_a0, 0, 0), 0x8011B1D8);
    follow:
        BLOCK(0x8011B1D8, 3);
        main->x() = u16(self->x());
    finish:
        JOIN(0x8011B1E4, 6);
        return frame.ret();
    }
}

/// Along -x: main_actor is placed at x 14500, the object drives along -x to x 11264 and stops with a
/// bounce, and main_actor moves off along -x to x 10750 and to its level.
Answer move_along_minus_x() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<FivePartMover> self{s1};
    constexpr Ref<MainActor> main{s2};
    constexpr Int step{v1}, turn{a2}, held{s0}, arrived{a1}, index{a1};
    constexpr Ref<FivePartMover> slot{a0};
    constexpr Ref<Part> part{v0}, wrapped{a0};
    constexpr Int turned{v1};

    STORES(0x8011B200, 0x8011B20C, 0x8011B210, 0x8011B214, 0x8011B250, 0x8011B258, 0x8011B260, 0x8011B268, 0x8011B270,
           0x8011B278, 0x8011B280, 0x8011B28C, 0x8011B290, 0x8011B294, 0x8011B2A0, 0x8011B2B4, 0x8011B2CC, 0x8011B318,
           0x8011B34C, 0x8011B370, 0x8011B3A8, 0x8011B3B0, 0x8011B3BC, 0x8011B3C4, 0x8011B3C8, 0x8011B3D0, 0x8011B3DC,
           0x8011B3F0, 0x8011B428, 0x8011B450, 0x8011B464, 0x8011B488, 0x8011B48C, 0x8011B490, 0x8011B4A8, 0x8011B4B0,
           0x8011B4C0, 0x8011B4DC, 0x8011B4F4, 0x8011B50C, 0x8011B528, 0x8011B580, 0x8011B588, 0x8011B590, 0x8011B594,
           0x8011B59C, 0x8011B5A4, 0x8011B5A8);
    ROUTINE(0x8011B1FC, 12) {
        frame.open();
        self = a0;
        step = self->sub_state();
        main = main_actor;
        if (u32(step) >= 6) goto finish;
        BLOCK(0x8011B22C, 7);
        JUMP(step_table[step])
        CASE(0x8011B248, 23) {
            // main_actor is placed at x 14500, z 11650 and heading 0x800.
            const s16 value_84 = main->half_84();
            main->stage_state() = stage_state_2;
            main->x() = x_half_14500;
            main->z() = z_half_11650;
            main->heading() = 0x800;
            main->state() = taken_over_state;
            main->sub_state() = 0;
            main->y() = arc_level - value_84;
            const u8 next = self->sub_state() + 1;
            self->timer() = 0;
            self->speed_48() = 0;
            self->half_4E() = value_0xC0;
            self->sub_state() = next;
            goto finish;
        }
        CASE(0x8011B2A4, 10) {
            {
                const u16 old_speed = self->speed_48();  // the speed first, then what it gains
                const s16 speed = old_speed + u16(self->half_4E());
                self->speed_48() = speed;
                if (!(speed >= top_speed)) goto sped;
            }
            BLOCK(0x8011B2CC, 1);
            self->speed_48() = top_speed;
        sped:
            JOIN(0x8011B2D0, 7);
            turn = self->speed_48() >> 6;
            if (s32(turn) < least_part_turn) {
                BLOCK(0x8011B2EC, 1);
                turn = least_part_turn;
            }
            // Parts 1 on turn by minus the speed; part 1's +0xC below -4095 is masked to 0xFFF, with a call of
            // resident_80074590.
            JOIN(0x8011B2F0, 5);
            index = 1;
            slot = word(self) + 4;
            if (!(u32(self->part_count()) > 1)) goto wrap;
            do {
                BLOCK(0x8011B304, 11);
                part = slot->part(0);
                part->angle_0C() = u16(part->angle_0C()) - u16(turn);
                index = index + 1;
                slot = word(slot) + 4;
            } while (s32(index) < s32(self->part_count()));
        wrap:
            BLOCK(0x8011B330, 7);
            wrapped = self->part(1);
            v0 = wrapped->angle_0C();
            turned = u16(wrapped->angle_0C());
            if (!(s32(v0) < -4095)) goto drive;
            BLOCK(0x8011B34C, 5);
            wrapped->angle_0C() = turned & 0xFFF;
            CALL(resident_80074590(wrap_a0, 0, 0), 0x8011B360);
        drive:
            BLOCK(0x8011B360, 10);
            {
                const s16 speed = self->speed_48();
                self->fine_x() = self->fine_x() - s32(speed) * 256;
            }
            a0 = main;
            if (self->x() >= stop_x_half + 1) goto follow;
            BLOCK(0x8011B388, 3);
            // At x half 0x2C00 or less: main_actor's resident_80054DAC call, and the object stops with a bounce.
            CALL(resident_80054DAC(main, call_54DAC_25, call_54DAC_a2), 0x8011B394, 8);
            held = value_0x380;
            self->speed_48() = drive_end_speed;
            self->half_4E() = value_0x380;
            CALL(resident_80074590(drive_end_a0, drive_end_a1, drive_end_a2), 0x8011B3B4, 8);
            {
                const u8 next = self->sub_state() + 1;
                self->fine_x() = stop_x;
                self->vertical_speed() = bounce_speed;
                self->y_acceleration() = value_0x380;
                self->sub_state() = next;
            }
        follow:
            JOIN(0x8011B3D4, 3);
            main->x() = u16(self->x());
            goto finish;
        }
        CASE(0x8011B3E0, 10) {
            // Step 2, until the first bounce: +0x58 = (y half + 0xD3E) x 2; from 0x8011B3F4 on, steps 2 and 3 turn
            // the parts by +0x48 >> 2.
            self->angle_58() = (u16(self->y()) + minus_bounce_level) * 2;
            ENTRY(0x8011B3F4, 5);
            index = 1;
            slot = word(self) + 4;
            if (!(u32(self->part_count()) > 1)) goto bounce;
            BLOCK(0x8011B408, 1);
            part = slot->part(0);
            do {
                JOIN(0x8011B40C, 13);
                {
                    const u16 angle = part->angle_0C();  // the part's turn first, then the speed
                    part->angle_0C() = angle + u16(self->speed_48() >> 2);
                }
                index = index + 1;
                slot = word(slot) + 4;
                part = slot->part(0);
            } while (s32(index) < s32(self->part_count()));
            goto bounce;
        }
        ALSO(0x8011B3F4);
        ALSO(0x8011B440);
        ALSO(0x8011B4B4);
        END_JUMP

    bounce:
        BLOCK(0x8011B440, 13);
        held = bounce_level;
        {
            const u16 old_speed = self->vertical_speed();  // the speed first, then what it gains
            const u16 speed = old_speed + u16(self->y_acceleration());
            self->vertical_speed() = speed;
            self->fine_y() = v0 = self->fine_y() + s32(s16(speed)) * 256;
        }
        a0 = bounce_a0;
        if (s32(v0) < s32(held)) goto move_off;
        BLOCK(0x8011B474, 3);
        CALL(resident_80074590(bounce_a0, bounce_a1, 0), 0x8011B480, 13);
        {
            const u8 this_step = self->sub_state();
            self->angle_58() = 0;
            self->fine_y() = held;
            self->vertical_speed() = bounce_speed;
            const u8 next = self->sub_state() + 1;
            self->y_acceleration() = this_step * y_acceleration_step;
            self->sub_state() = next;
        }
    move_off:
        // main_actor moves off along -x, its y by +0x48 a frame, to its level.
        JOIN(0x8011B4B4, 9);
        {
            const s16 x = u16(main->x()) - off_step;
            main->x() = x;
            arrived = 0;
            if (!(x <= off_x)) goto stepping;
        }
        BLOCK(0x8011B4D8, 3);
        main->x() = off_x;
        arrived = 1;
    stepping:
        JOIN(0x8011B4E4, 10);
        {
            const u16 old_speed = self->speed_48();  // the speed first, then what it gains
            const s16 speed = old_speed + u16(self->half_4E());
            self->speed_48() = speed;
            if (!(speed >= top_off_speed)) goto falling;
        }
        BLOCK(0x8011B50C, 1);
        self->speed_48() = top_off_speed;
    falling:
        JOIN(0x8011B510, 12);
        {
            const s16 speed = self->speed_48();
            const s32 y = main->fine_y();
            const s16 value_84 = main->half_84();
            held = off_level;
            main->fine_y() = y + s32(speed) * 256;
            if (main->y() < off_level - value_84) goto step_test;
        }
        BLOCK(0x8011B540, 1);
        arrived = arrived + 1;
    step_test:
        JOIN(0x8011B544, 4);
        if (self->sub_state() != last_step) goto finish;
        BLOCK(0x8011B554, 2);
        if (arrived != 2) goto finish;
        BLOCK(0x8011B55C, 3);
        CALL(resident_80074590(call_80074590_a0_3, 0, 0), 0x8011B568, 4);
        CALL(resident_80054DAC(main, call_54DAC_2, call_54DAC_a2), 0x8011B578, 13);
        {
            const s16 value_84 = main->half_84();
            main->x() = off_x;
            main->y() = off_level - value_84;
        }
        self->trigger_byte() = 0;
        main->stage_state() = stage_state_3;
        progress_800BF871 = 0;
        object_gate_byte = 0;
        self->state() = awaiting_trigger;
    finish:
        JOIN(0x8011B5AC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_part_mover

BODY(stage_g, func_8011AEF0, stage_g::five_part_mover::move_along_plus_x());
BODY(stage_g, func_8011B1FC, stage_g::five_part_mover::move_along_minus_x());
