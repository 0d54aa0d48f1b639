// A model effect whose four jitter offsets are renewed at random for a while, after which its growth word grows and
// it ends; its drawer writes the offsets into the model block before it draws.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"
#include "game/stage-z/routines.h"

namespace {

using namespace effects;

// Two routines work on one record: the behaviour takes it through its phases, and the drawer only
// reads its fields to prepare a draw. The first call picks one of four start points and goes
// straight on to the jittering step. Seventeen calls renew the offsets, seven more raise the
// growth word while the last offsets stay, the next marks the end, and the one after that calls
// resident_8007A624. The model block lies at a fixed address outside the record, so the drawer
// writes this record's offsets into it before it passes the block on.
struct JitteredModel : EffectActor {
    FIELD(u8, phase_counter, 0x05)
    FIELD(u8, cycle_byte, 0x29)
    FIELD(u32, model_pointer, 0x3C)
    FIELD(u16, value_44, 0x44)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, level_word, 0x50)
    FIELD(u32, growth_word, 0x5C)
    TABLE(s16, jitter, 0x60)  // the jitter offsets J0 to J3
};

enum Phase : u8 { setting_up, jittering, growing, ended };

constexpr Address model_block = 0x8013FE54;

namespace behaviour {

// Entries are 8 bytes apart but only the first three halfwords are read.
struct StartPoint : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

constexpr Array<StartPoint> start_table{0x80140278};
constexpr u32 even_levels = 0x00101010;
// An offset is the low six bits of a random number less 32, so it lies between -32 and 31: low
// bits of 10 give -22.
constexpr s32 variant_mask = 3, jitter_mask = 63, jitter_centre = 32;
// Both limits are held against one counter that is not reset between the phases: counts 0 to 16
// jitter, 17 to 23 grow and 24 ends. Seven steps of 512 bring the growth word to 3584.
constexpr s32 growing_from = 16, ending_at = 24, growth_step = 512;
// From 0 the cycle byte goes 40, 80, 120 and back to 0, since 160 is past the limit.
constexpr s32 cycle_step = 40, cycle_end = 121;

constexpr Ref<JitteredModel> self{s0};
constexpr Ref<StartPoint> start{v1};
// random, count and cycle share v0, and state and start share v1, so a value must be used or
// stored before the next one is set or another routine is called.
constexpr Int state{v1}, random{v0}, count{v0}, cycle{v0};

// Expects the random number still in v0; its low two bits choose the variant, which is also the
// index into the start table.
void set_up() {
    self->variant() = random & variant_mask;
    self->model_pointer() = model_block;
    self->rotation()->x() = 0;
    self->rotation()->y() = 0;
    self->rotation()->z() = 0;
    self->rotation_fourth_half() = 0;
    self->value_44() = 0;
    self->level_word() = even_levels;
    self->growth_word() = 0;
    start = start_table[self->variant()];
    self->x() = start->x();
    self->y() = start->y();
    self->main_state() = jittering;
    // count_up wraps 255 to 0 in a byte, so the step that follows in this same call counts as 0.
    self->phase_counter() = 255;
    self->z() = start->z();
}

/// Raises the phase counter by one, and answers it.
s32 count_up() {
    count = u8(self->phase_counter() + 1);
    self->phase_counter() = count;
    return count;
}

void step_cycle() {
    cycle = u8(self->cycle_byte() + cycle_step);
    self->cycle_byte() = cycle;
}

Answer jittered_model() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138220, 10) {
        frame.open();
        self = a0;
        s1 = self->level_word().address;
        s2 = 1;
        state = self->main_state();
        RUN(0x80138248, 0x80138278, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80138280, 2);
            CALL(resident_rand(), 0x80138288, 30);
            set_up();
        }
        WHEN(jittering) {
        }
        WHEN(growing) goto grow;
        WHEN(ended) goto hand_over;
        else goto done;

        JOIN(0x80138300, 8);
        if (u32(count_up()) >= growing_from) {
            BLOCK(0x80138320, 1);
            // Takes effect on the next call; this one still renews the offsets and steps the
            // cycle.
            self->main_state() = growing;
        }
        JOIN(0x80138324, 2);
        CALL(resident_rand(), 0x8013832C, 4);
        self->jitter()[0] = (random & jitter_mask) - jitter_centre;
        CALL(resident_rand(), 0x8013833C, 4);
        self->jitter()[1] = (random & jitter_mask) - jitter_centre;
        CALL(resident_rand(), 0x8013834C, 4);
        self->jitter()[2] = (random & jitter_mask) - jitter_centre;
        CALL(resident_rand(), 0x8013835C, 11);
        self->jitter()[3] = (random & jitter_mask) - jitter_centre;
        // Comes after the fourth offset is stored, because it overwrites the random number in v0.
        step_cycle();
        if (cycle >= cycle_end) {
            BLOCK(0x80138388, 1);
            self->cycle_byte() = 0;
        }
        JOIN(0x8013838C, 2);
        CALL(resident_8002B278(self), 0x80138394, 2);
        goto done;

    grow:
        BLOCK(0x8013839C, 8);
        if (u32(count_up()) >= ending_at) {
            BLOCK(0x801383BC, 3);
            // The growth word is left alone on this call, and resident_8007A624 is not reached
            // until the next.
            self->main_state() = ended;
            goto done;
        }
        BLOCK(0x801383C8, 5);
        self->growth_word() += growth_step;
        CALL(resident_8002B278(self), 0x801383DC, 2);
        goto done;

    hand_over:
        BLOCK(0x801383E4, 2);
        CALL(resident_8007A624(self), 0x801383EC);
    done:
        BLOCK(0x801383EC, 6);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

/// The bytes of the model block that the offsets are written to: J0 at 27 and 135, J0 - 8 at 19 and 131; J1 at 99 and
/// 127, J1 - 8 at 95 and 123; J2 at 91 and 163, J2 - 8 at 87 and 171; J3 at 51 and 159, J3 - 8 at 55 and 167.
struct ModelBlockBytes : Record {
    FIELD(u8, byte_19, 19)
    FIELD(u8, byte_27, 27)
    FIELD(u8, byte_51, 51)
    FIELD(u8, byte_55, 55)
    FIELD(u8, byte_87, 87)
    FIELD(u8, byte_91, 91)
    FIELD(u8, byte_95, 95)
    FIELD(u8, byte_99, 99)
    FIELD(u8, byte_123, 123)
    FIELD(u8, byte_127, 127)
    FIELD(u8, byte_131, 131)
    FIELD(u8, byte_135, 135)
    FIELD(u8, byte_159, 159)
    FIELD(u8, byte_163, 163)
    FIELD(u8, byte_167, 167)
    FIELD(u8, byte_171, 171)
};

constexpr s32 resident_80027768_a2 = -20;

constexpr Ref<JitteredModel> self{s1};
constexpr Ref<ModelBlockBytes> model{s0};
constexpr Int j0{t0}, j1{a3}, j2{t1}, j3{t2}, growth_word{v0};

// Loads all the offsets into registers first, then stores their low bytes. An offset of -22 is
// written as 234, and its partner, 8 less, as 226. The growth word goes to draw_param, so that
// stays 0 throughout the jittering phase.
void write_jitter_offsets() {
    j0 = self->jitter()[0];
    j1 = self->jitter()[1];
    j2 = self->jitter()[2];
    j3 = self->jitter()[3];
    clear_far_colour();
    growth_word = self->growth_word();
    model->byte_131() = j0 - 8;
    model->byte_19() = j0 - 8;
    model->byte_123() = j1 - 8;
    model->byte_95() = j1 - 8;
    model->byte_171() = j2 - 8;
    model->byte_87() = j2 - 8;
    model->byte_27() = j0;
    model->byte_99() = j1;
    model->byte_91() = j2;
    model->byte_51() = j3;
    model->byte_167() = j3 - 8;
    model->byte_55() = j3 - 8;
    draw_param = growth_word;
    model->byte_135() = j0;
    model->byte_127() = j1;
    model->byte_163() = j2;
    model->byte_159() = j3;
}

Answer draw_jittered_model() {
    constexpr Frame frame{40, 24, s1, s0, ra};

    ROUTINE(0x80138404, 51) {
        frame.open();
        self = a0;
        model = model_block;
        copy_unaligned(word(sp) + 16, bytes_8010A1AC, 4);  // copied into the frame and never read
        write_jitter_offsets();
        CALL(resident_800318A0(self->short_position(), self->level_word().address, self->rotation()), 0x801384D0, 5);
        CALL(resident_80027768(model_block, 0, resident_80027768_a2, self->cycle_byte()), 0x801384E4, 5);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_z, func_80138220, behaviour::jittered_model());
BODY(stage_z, func_80138404, drawer::draw_jittered_model());
