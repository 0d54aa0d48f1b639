// The drawers that hand a record's model to one of the resident set-ups and then draw it: one after
// resident_80031D24, one after resident_800318A0, four copies each a quarter turn on, and a model block in overlay
// data that gets eight new random bytes on every call.
#include "game/effects.h"

namespace {

using namespace effects;

struct ModelActor : EffectActor {
    FIELD(u8, value_29, 0x29)
    FIELD(u32, model, 0x3C)
    FIELD(u16, value_44, 0x44)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, level_word, 0x50)
    FIELD(u32, param_54, 0x54)
    FIELD(u32, param_5C, 0x5C)
};

constexpr s32 copies = 4;

/// The record's fields are read in the order of the arguments.
Call draw_own_model(Ptr<ModelActor> self) {
    const u32 model = self->model();
    const u16 value_44 = self->value_44();
    const s16 bias = self->draw_bias();
    const u8 value_29 = self->value_29();
    return resident_80027768(model, value_44, bias, value_29);
}

/// A copy of the model: the fields are read in the order of the arguments.
Call draw_copy(Ptr<ModelActor> self) {
    const u32 model = self->model();
    const s16 bias = self->draw_bias();
    return resident_80027768(model, 0, bias, 0);
}

/// The record is kept in s0; the random-bytes drawer keeps it in s2.
constexpr Ref<ModelActor> self{s0};

Answer draw_model_after_80031D24() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80139E6C, 17) {
        frame.open();
        self = a0;
        clear_far_colour();
        draw_param = self->param_5C();
        CALL(resident_80031D24(self->short_position(), self->level_word().address, self->rotation()), 0x80139EB0, 6);
        CALL(draw_own_model(self), 0x80139EC8, 4);
        return frame.ret();
    }
}

/// Stage F holds the same routine, at 0x24F3C lower.
Answer draw_model_after_800318A0() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x80139EDC, 0x80139EF4, 0x80139F18);
    ROUTINE(0x80139ED8, 17) {
        frame.open();
        self = a0;
        clear_far_colour();
        draw_param = self->param_54();
        CALL(resident_800318A0(self->short_position(), self->level_word().address, self->rotation()), 0x80139F1C, 6);
        CALL(draw_own_model(self), 0x80139F34, 4);
        return frame.ret();
    }
}

/// Stage E holds the same routine, at 0xB2F0 lower.
Answer draw_quarter_copies() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int pass{s1};

    ROUTINE(0x8013A078, 15) {
        frame.open();
        self = a0;
        clear_far_colour();
        draw_param = 0;
        pass = 0;
        do {
            JOIN(0x8013A0B4, 3);
            CALL(resident_80031AC4(self->short_position(), self->level_word().address, self->rotation()), 0x8013A0C0,
                 5);
            CALL(draw_copy(self), 0x8013A0D4, 7);
            self->rotation_fourth_half() += quarter_turn;
            pass = pass + 1;
        } while (pass < copies);
        BLOCK(0x8013A0F0, 5);
        v0 = 0;
        return frame.ret();
    }
}

namespace random_bytes {

/// The bytes of the model block that j1 to j4 go to: j1 to +0x57 and +0x13, j2 to +0x5B and +0x0F, j3 to +0x5F
/// and +0x33, j4 to +0x63 and +0x37.
struct ModelBlockBytes : Record {
    FIELD(u8, byte_0F, 0x0F)
    FIELD(u8, byte_13, 0x13)
    FIELD(u8, byte_33, 0x33)
    FIELD(u8, byte_37, 0x37)
    FIELD(u8, byte_57, 0x57)
    FIELD(u8, byte_5B, 0x5B)
    FIELD(u8, byte_5F, 0x5F)
    FIELD(u8, byte_63, 0x63)
};

constexpr Address model_block = 0x8013FDE8;
constexpr s32 value_mask = 63, value_centre = 32, resident_80027768_a2 = -20;

constexpr Ref<ModelActor> self{s2};
constexpr Ref<ModelBlockBytes> model{s0};
constexpr Int r1{s1}, j1{v1}, j2{t0}, j3{a3}, j4{t1};

void write_random_bytes() {
    j1 = (r1 & value_mask) - value_centre;
    j2 = j1 - 32;
    j3 = (v0 & value_mask) - value_centre;
    j4 = j3 - 32;
    clear_far_colour();
    model->byte_57() = j1;
    model->byte_13() = j1;
    model->byte_5B() = j2;
    model->byte_0F() = j2;
    model->byte_5F() = j3;
    model->byte_33() = j3;
    model->byte_63() = j4;
    model->byte_37() = j4;
    draw_param = self->param_54();
}

Answer draw_model_block_with_random_bytes() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};

    ROUTINE(0x8013A1D0, 14) {
        frame.open();
        self = a0;
        model = model_block;
        CALL(resident_rand(), 0x8013A208, 2);
        r1 = v0;
        CALL(resident_rand(), 0x8013A210, 28);
        write_random_bytes();
        CALL(resident_800318A0(self->short_position(), self->level_word().address, self->rotation()), 0x8013A280, 5);
        CALL(resident_80027768(model_block, 0, resident_80027768_a2, self->value_29()), 0x8013A294, 6);
        return frame.ret();
    }
}

}  // namespace random_bytes

}  // namespace

BODY(stage_z, func_80139E6C, draw_model_after_80031D24());
BODY(stage_z, func_80139ED8, draw_model_after_800318A0());
BODY(stage_f, func_80114F9C, draw_model_after_800318A0());  // stage F: a "position hand-off" routine
BODY(stage_z, func_8013A078, draw_quarter_copies());
BODY(stage_e, func_8012ED88, draw_quarter_copies());
BODY(stage_z, func_8013A1D0, random_bytes::draw_model_block_with_random_bytes());
