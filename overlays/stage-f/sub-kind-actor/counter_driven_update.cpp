// The counter-driven update of one sub-kind variant: it waits for progress byte 0x800BFA29 to become nonzero, then
// arms, takes the record in the word 0x800BF860 as its parent and follows that parent's event_counter. At fixed
// counts it writes the progress byte on, calls resident_8003116C, or calls resident_80027144 for each of its three
// part_records; from count 20 to 404 it sets the jitter_point to the parent's point moved by random amounts and runs
// its phases: a shaking rest at its home_position, a climb and a motion on rise_speed, and a successor made through
// 0x8012B44C before it ends.
#include "game/camera.h"
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

constexpr Table<u32> phase_table{0x8010957C};
constexpr u32 phase_count = 5;
constexpr Routine spawn_two_variant_actor{0x8012B44C};  // the successor; zero: no record was made

enum SubState : u8 { waiting, running };

// The counts of the jitter step, and where its random range widens.
constexpr s32 jitter_from = 20, jitter_until = 405, wide_from = 191;
constexpr s32 narrow_mask = 7, wide_mask = 15;

// Its calls of resident_8003116C: the raised effect at its own position, whose y is raised by 250 for the call, and the
// others at fixed points; and the calls of resident_80027144 that mark each stage change for its three part_records.
constexpr int raised_effect_a0 = 2049, value_2052 = 2052, call_a2 = -20, raised_lift = 250;
constexpr s32 part_call_a2 = 2048, part_1_call_a2 = 3072, part_call_a3 = 8;

// The climb: rise_speed starts at -5120 and gains 384 a frame until it is no longer negative; then the motion gains 160
// a frame until y reaches -3750.
constexpr s16 rise_speed_start = -5120, climb_step = 384, motion_step = 160, rise_end_y = -3750;

/// The stack words that hold the points of the 2052 calls and the part calls: whole units in the high halves.
constexpr LocalRecord<Position> point_16{16}, point_32{32}, point_48{48}, point_64{64}, point_80{80};

void set_point(LocalRecord<Position> point, s16 x, s16 y, s16 z) {
    point->x() = x;
    point->y() = y;
    point->z() = z;
}

/// One part call: hands resident_80027144 the word +0x40 of one part_record and the part's position. The part's link is
/// read for each use.
Call part_call(Ptr<SubKindActor> self, int index) {
    point_80->x() = self->part(index)->x();
    point_80->y() = self->part(index)->y();
    a1 = word(point_80);
    point_80->z() = self->part(index)->z();
    return resident_80027144(self->part(index)->word_40(), point_80, index == 1 ? part_1_call_a2 : part_call_a2,
                             part_call_a3);
}

/// One coordinate of the jitter step: moved by the offset less a random number under the mask.
void jitter_coordinate(Cell<s16> coordinate, Int offset, Int mask) {
    const s32 step = offset - (v0 & mask);
    coordinate = u16(coordinate) + step;
}

Answer run_counter_driven_update() {
    constexpr Frame frame{120, 96, s1, ra, s3, s2, s0};
    constexpr Ref<SubKindActor> self{s1}, parent{s0};
    constexpr Ref<Record800E8008> jitter_base{s3};
    constexpr Int sub_state{a0}, t{v1}, offset{s0}, mask{s2}, phase{v1};

    STORES(0x80115B80, 0x80115B88, 0x80115B8C, 0x80115B90, 0x80115B94, 0x80115BDC, 0x80115BE0, 0x80115BE8, 0x80115BF0,
           0x80115BF8, 0x80115D34, 0x80115D50, 0x80115D64, 0x80115D74, 0x80115D88, 0x80115D90, 0x80115D9C, 0x80115DB4,
           0x80115DC8, 0x80115DD0, 0x80115DDC, 0x80115DF0, 0x80115E04, 0x80115E0C, 0x80115E18, 0x80115E2C, 0x80115E34,
           0x80115E40, 0x80115E54, 0x80115E68, 0x80115E7C, 0x80115E90, 0x80115EB8, 0x80115ECC, 0x80115EE0, 0x80115F08,
           0x80115F1C, 0x80115F30, 0x80115F54, 0x80115F58, 0x80115F7C, 0x80115F88, 0x80115F94, 0x80115FD0, 0x80115FE8,
           0x80115FFC, 0x8011603C, 0x80116040, 0x80116048, 0x80116060, 0x80116078, 0x80116090, 0x801160A4, 0x801160B8,
           0x801160CC, 0x801160F4, 0x80116108, 0x8011611C, 0x80116144, 0x80116158, 0x8011616C, 0x8011618C, 0x80116194,
           0x801161A4, 0x801161C4, 0x801161D8, 0x801161EC, 0x80116214, 0x80116228, 0x8011623C, 0x80116264, 0x80116278,
           0x8011628C, 0x801162B0, 0x801162C8, 0x801162E4, 0x801162F8, 0x8011630C, 0x80116320, 0x80116334, 0x8011635C,
           0x80116370, 0x80116384, 0x801163AC, 0x801163C0, 0x801163D4, 0x801163FC, 0x80116410, 0x80116424, 0x8011644C,
           0x80116460, 0x80116474, 0x8011649C, 0x801164B0, 0x801164C4, 0x801164EC, 0x801164F4, 0x80116500);
    ROUTINE(0x80115B7C, 11) {
        frame.open();
        self = a0;
        sub_state = self->update_sub_state();
        v0 = 1;
        if (sub_state == SubState::waiting) {
            BLOCK(0x80115BB8, 2);
            CALL(resident_8007778C(self), 0x80115BC0, 5);
            if (progress_800BFA29 == 0) goto tail;
            BLOCK(0x80115BD4, 8);
            v1 = parent_to_take;
            v0 = self->update_sub_state();
            self->cleared_60() = 0;
            self->phase() = 0;
            v0 = v0 + 1;
            self->parent() = v1;
            self->update_sub_state() = v0;
            goto tail;
        }
        BLOCK(0x80115BA8, 2);
        v0 = 224;
        if (sub_state != SubState::running) {
            BLOCK(0x80115BB0, 2);
            goto tail;
        }
        BLOCK(0x80115BF4, 6);
        parent = self->parent();
        self->call_flag() = a0 = 1;
        t = parent->event_counter();
        goto pick_event;

        // ---- the events of fixed counts ----

    progress_2:
        BLOCK(0x80115D2C, 3);
        progress_800BFA29 = 2;
    raised_effect:
        JOIN(0x80115D38, 1);
        a0 = raised_effect_a0;
    raised_effect_call:
        JOIN(0x80115D3C, 6);
        self->y() = v0 = u16(self->y()) + raised_lift;
        CALL(resident_8003116C(raised_effect_a0, word(self->position()), call_a2), 0x80115D54, 5);
        self->y() = u16(self->y()) - raised_lift;
        goto jitter_step;
    progress_3:
        BLOCK(0x80115D68, 4);
        progress_800BFA29 = 3;
        goto jitter_step;
    point_16_a0:
        BLOCK(0x80115D78, 1);
        a0 = value_2052;
    point_16_call:
        JOIN(0x80115D7C, 9);
        set_point(point_16, 5450, -3900, 13452);
        CALL(resident_8003116C(value_2052, word(point_16), call_a2), 0x80115DA0, 2);
        goto jitter_step;
    progress_4:
        BLOCK(0x80115DA8, 4);
        progress_800BFA29 = 4;
        goto jitter_step;
    point_32_a0:
        BLOCK(0x80115DB8, 1);
        a0 = value_2052;
    point_32_call:
        JOIN(0x80115DBC, 9);
        set_point(point_32, 5320, -4330, 13480);
        CALL(resident_8003116C(value_2052, word(point_32), call_a2), 0x80115DE0, 2);
        goto jitter_step;
    progress_5:
        BLOCK(0x80115DE8, 3);
        progress_800BFA29 = 5;
        goto jitter_step;
    two_point_calls:
        BLOCK(0x80115DF4, 10);
        set_point(point_48, 5320, -4330, 13480);
        CALL(resident_8003116C(value_2052, word(point_48), call_a2), 0x80115E1C, 10);
        set_point(point_64, 5325, -3356, 13404);
        CALL(resident_8003116C(value_2052, word(point_64), call_a2), 0x80115E44, 2);
        goto jitter_step;
    progress_6:
        BLOCK(0x80115E4C, 3);
        progress_800BFA29 = 6;
        goto jitter_step;
    part_calls:
        BLOCK(0x80115E58, 20);
        CALL(part_call(self, 0), 0x80115EA8, 20);
        CALL(part_call(self, 1), 0x80115EF8, 20);
        CALL(part_call(self, 2), 0x80115F48, 2);
        goto jitter_step;
    progress_7:
        BLOCK(0x80115F50, 3);
        progress_800BFA29 = 7;
        self->phase() = a0 = 1;
        goto jitter_step;

    pick_event:
        // The compiled tree of tests that finds the event of T.
        PASS(0x80115C0C, 2, t != 224);
        PASS(0x80115C14, 2, t < 224);
        PASS(0x80115C1C, 2, t < 224 && t != 155);
        PASS(0x80115C24, 2, t < 155);
        PASS(0x80115C2C, 2, t < 155 && t != 80);
        PASS(0x80115C34, 2, t > 80 && t < 155);
        PASS(0x80115C3C, 2, t > 80 && t < 155 && t != 150);
        PASS(0x80115C44, 2, t > 80 && t < 155 && t != 150 && t != 152);
        PASS(0x80115C4C, 3, t > 155 && t < 224);
        PASS(0x80115C58, 2, t > 155 && t < 224 && t != 200);
        PASS(0x80115C60, 2, t > 155 && t < 200);
        PASS(0x80115C68, 2, t > 155 && t < 200 && t != 170);
        PASS(0x80115C70, 2, t > 155 && t < 200 && t != 170 && t != 185);
        PASS(0x80115C78, 3, t > 200 && t < 224);
        PASS(0x80115C84, 2, t > 200 && t < 224 && t != 205);
        PASS(0x80115C8C, 2, t > 200 && t < 224 && t != 205 && t != 220);
        PASS(0x80115C94, 3, t > 224);
        PASS(0x80115CA0, 2, t > 224 && t != 270);
        PASS(0x80115CA8, 2, t > 224 && t < 270);
        PASS(0x80115CB0, 2, t > 224 && t < 270 && t != 235);
        PASS(0x80115CB8, 2, t > 224 && t < 235);
        PASS(0x80115CC0, 2, t > 225 && t < 235);
        PASS(0x80115CC8, 3, t > 235 && t < 270);
        PASS(0x80115CD4, 2, t > 235 && t < 270 && t != 245);
        PASS(0x80115CDC, 2, t > 235 && t < 270 && t != 245 && t != 250);
        PASS(0x80115CE4, 3, t > 270);
        PASS(0x80115CF0, 2, t > 270 && t != 315);
        PASS(0x80115CF8, 2, t > 270 && t < 315);
        PASS(0x80115D00, 2, t > 270 && t < 315 && t != 276);
        PASS(0x80115D08, 2, t > 270 && t < 315 && t != 276 && t != 289);
        PASS(0x80115D10, 3, t > 315);
        PASS(0x80115D1C, 2, t > 315 && t != 325);
        PASS(0x80115D24, 2, t > 315 && t != 325 && t != 344);
        SELECT(t)
        WHEN(80) goto progress_2;
        WHEN(224, 276) goto raised_effect;
        WHEN(152) goto raised_effect_call;
        WHEN(150) goto progress_3;
        WHEN(155, 170) goto point_16_a0;
        WHEN(185) goto point_16_call;
        WHEN(205) goto progress_4;
        WHEN(200) goto point_32_a0;
        WHEN(220) goto point_32_call;
        WHEN(225) goto progress_5;
        WHEN(235, 245) goto two_point_calls;
        WHEN(289) goto progress_6;
        WHEN(250, 270, 315, 325) goto part_calls;
        WHEN(344) goto progress_7;

        // ---- the shaking and the phases, over most of the count ----

    jitter_step:
        JOIN(0x80115F5C, 6);
        v0 = u16(parent->event_counter()) - jitter_from;
        if (u32(v0) > u32(jitter_until - jitter_from)) goto tail;
        BLOCK(0x80115F74, 13);
        jitter_base = record_800E8008.address;  // jitter_point lies 0x3A to 0x42 above it
        jitter_base->jitter_point()->x() = parent->point_x();
        jitter_base->jitter_point()->y() = parent->point_y();
        jitter_base->jitter_point()->z() = parent->point_z();
        t = parent->event_counter();
        v0 = s32(t) < wide_from;
        if (t == jitter_until) goto tail;
        BLOCK(0x80115FA8, 2);
        mask = wide_mask;
        if (v0 != 0) {
            BLOCK(0x80115FB0, 1);
            mask = narrow_mask;
        }
        JOIN(0x80115FB4, 2);
        offset = s32(mask) >> 1;
        CALL(resident_rand(), 0x80115FBC, 6);
        jitter_coordinate(jitter_base->jitter_point()->x(), offset, mask);
        CALL(resident_rand(), 0x80115FD4, 6);
        jitter_coordinate(jitter_base->jitter_point()->y(), offset, mask);
        CALL(resident_rand(), 0x80115FEC, 10);
        jitter_coordinate(jitter_base->jitter_point()->z(), offset, mask);
        phase = self->phase();
        v0 = 0x80110000;
        if (u32(phase) >= phase_count) goto tail;
        BLOCK(0x80116014, 7);
        JUMP(phase_table[phase], v0)
        CASE(0x80116030, 7) {
            // At its home point, moved by random amounts as the jitter point is.
            v0 = u16(self->home_x()), v1 = u16(self->home_y()), a0 = u16(self->home_z());
            self->x() = v0;
            self->y() = v1;
            self->z() = a0;
            CALL(resident_rand(), 0x8011604C, 6);
            jitter_coordinate(self->x(), offset, mask);
            CALL(resident_rand(), 0x80116064, 6);
            jitter_coordinate(self->y(), offset, mask);
            CALL(resident_rand(), 0x8011607C, 6);
            jitter_coordinate(self->z(), offset, mask);
            goto tail;
        }
        CASE(0x80116094, 20) {
            CALL(part_call(self, 0), 0x801160E4, 20);
            CALL(part_call(self, 1), 0x80116134, 20);
            CALL(part_call(self, 2), 0x80116184, 12);
            v0 = self->phase();
            self->rise_speed() = rise_speed_start;
            self->phase() = v0 + 1;
            ENTRY(0x80116198, 7);
            self->rise_speed() = v0 = u16(self->rise_speed()) + climb_step;
            a1 = word(point_80);
            if (s16(v0) < 0) goto climb_move;
            BLOCK(0x801161B4, 20);
            CALL(part_call(self, 0), 0x80116204, 20);
            CALL(part_call(self, 1), 0x80116254, 20);
            CALL(part_call(self, 2), 0x801162A4, 4);
            self->phase() = self->phase() + 1;
        climb_move:
            JOIN(0x801162B4, 6);
            self->fine_y() = self->fine_y() + (self->rise_speed() << 8);
            goto tail;
        }
        ALSO(0x80116198);
        CASE(0x801162CC, 12) {
            a0 = u16(self->rise_speed()) + motion_step;
            self->fine_y() = self->fine_y() + s16(a0) * 256;
            v0 = self->y() < rise_end_y;
            self->rise_speed() = a0;
            if (v0 != 0) goto tail;
            BLOCK(0x801162FC, 20);
            CALL(part_call(self, 0), 0x8011634C, 20);
            CALL(part_call(self, 1), 0x8011639C, 20);
            CALL(part_call(self, 2), 0x801163EC, 20);
            CALL(part_call(self, 0), 0x8011643C, 20);
            CALL(part_call(self, 1), 0x8011648C, 20);
            CALL(part_call(self, 2), 0x801164DC, 5);
            self->phase() = self->phase() + 1;
            goto tail;
        }
        CASE(0x801164F0, 2) {
            self->byte_08() = 0;
            CALL(spawn_two_variant_actor(), 0x801164F8, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x80116500, 1);
            self->main_state() = Life::end_state;
        }
        END_JUMP

    tail:
        JOIN(0x80116504, 4);
        v0 = self->call_flag();
        if (v0 == 0) goto finish;
        BLOCK(0x80116514, 2);
        CALL(resident_800517F8(self), 0x8011651C);
    finish:
        BLOCK(0x8011651C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80115B7C, stage_f_sub_kind::run_counter_driven_update());
