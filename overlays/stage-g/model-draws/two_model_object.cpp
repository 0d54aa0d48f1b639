// An object of stage G that draws one or two models: its lifecycle lowers its parameter word to 0 while its cycle value
// steps through six values, and, once other code moves it on, raises the word past 4096 and ends. Its draw shows the
// first model with its angle a quarter turn round, and a second model when its byte +0x2B is set.
#include "game/effects.h"

namespace stage_g::model_draws {
namespace {

using namespace effects;

struct TwoModelObject : Actor {
    FIELD(u8, sub_state_05, 0x05)      // of state 1
    NESTED(ShortVector, angles, 0x48)  // the angle triple, a2 of resident_800318A0
    FIELD(u8, with_second_model, 0x2B)
    FIELD(u32, colour, 0x50)          // three colour bytes, then a 0; resident_800318A0 reads them
    FIELD(u32, parameter_word, 0x58)  // the draw copies it to the scratchpad parameter word
    FIELD(u32, cycle_value, 0x5C)     // a3 of the draw's model calls
};

/// TwoModelObject::lifecycle_byte.
enum Life : u8 { set_up_state, shrink_and_cycle, grow, end_step_state };
/// TwoModelObject::sub_state_05, the sub-state of shrink_and_cycle.
enum Shrink : u8 { still_falling, reached_zero };

constexpr u32 set_up_colour = 0x00303030, word_top = 4096, shrink_step = 256, grow_step = 273;
constexpr u32 cycle_step = 32, cycle_end = 192;
constexpr s32 model_call_a2 = -20;
constexpr Address first_model = 0x801386BC, second_model = 0x80138794;

/// a0: the object. One call of its lifecycle: set-up runs on into shrink_and_cycle in the same call.
Answer live() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TwoModelObject> self{a0};
    constexpr Int life{v1}, one{a1}, word_value{v0}, cycle{v0};

    ROUTINE(0x80127678, 6) {
        frame.open();
        life = self->lifecycle_byte();
        one = 1;
        if (life == shrink_and_cycle) goto shrink;
        BLOCK(0x80127690, 2);
        if (s32(life) >= 2) goto later_life;
        BLOCK(0x80127698, 2);
        if (life == set_up_state) goto set_up;
        BLOCK(0x801276A0, 2);
        goto leave;
    later_life:
        BLOCK(0x801276A8, 3);
        if (life == grow) goto growing;
        BLOCK(0x801276B4, 2);
        if (life == end_step_state) goto end_step;
        BLOCK(0x801276BC, 2);
        goto leave;

    set_up:
        BLOCK(0x801276C4, 10);
        self->colour() = set_up_colour;
        self->byte_01() = one;
        self->parameter_word() = word_top;
        self->cycle_value() = 0;
        self->angles()->xy_word() = 0;
        self->angles()->z_word() = 0;
        self->lifecycle_byte() = shrink_and_cycle;
        self->sub_state_05() = still_falling;

    shrink:
        JOIN(0x801276EC, 4);
        self->byte_01() = one;
        if (self->sub_state_05() != still_falling) goto cycle;
        BLOCK(0x801276FC, 4);
        word_value = self->parameter_word();
        // A word that is no multiple of the step never reads 0: it wraps and goes on falling.
        if (word_value == 0) goto reached;
        BLOCK(0x8012770C, 2);
        self->parameter_word() = word_value - shrink_step;
        goto cycle;
    reached:
        BLOCK(0x80127714, 2);
        self->sub_state_05() = reached_zero;
    cycle:
        JOIN(0x8012771C, 7);
        cycle = self->cycle_value() + cycle_step;
        self->cycle_value() = cycle;
        if (u32(cycle) < cycle_end) goto leave;
        BLOCK(0x80127738, 2);
        self->cycle_value() = 0;
        goto leave;

    growing:
        BLOCK(0x80127740, 5);
        self->byte_01() = one;
        word_value = self->parameter_word();
        if (u32(word_value) > word_top) goto grown;
        BLOCK(0x80127754, 3);
        self->parameter_word() = word_value + grow_step;
        goto leave;
    grown:
        BLOCK(0x80127760, 3);
        self->lifecycle_byte() = end_step_state;
        goto leave;

    end_step:
        BLOCK(0x8012776C, 2);
        CALL(resident_8007A624(self), 0x80127774);
    leave:
        BLOCK(0x80127774, 4);
        return frame.ret();
    }
}

/// a0: the object. Draws the first model a quarter turn round with its parameter word and, while byte +0x2B is
/// nonzero, the second model at its unchanged angles.
Answer draw_two_models() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TwoModelObject> self{s0};
    constexpr Int position{s3}, colour{s2}, angles{s1};

    ROUTINE(0x80127784, 26) {
        frame.open();
        self = a0;
        position = word(self) + 0x2C;
        colour = word(self) + 0x50;
        angles = word(self) + 0x48;
        clear_far_colour();
        parameter_word = self->parameter_word();
        self->angles()->y() = u16(self->angles()->y()) + quarter_turn;
        CALL(resident_800318A0(Ptr<ShortVector>{u32(position)}, colour, angles), 0x801277EC, 9);
        self->angles()->y() = u16(self->angles()->y()) - quarter_turn;
        CALL(resident_80027768(first_model, 0, model_call_a2, self->cycle_value()), 0x80127810, 4);
        if (self->with_second_model() == 0) goto leave;
        BLOCK(0x80127820, 3);
        CALL(resident_800318A0(Ptr<ShortVector>{u32(position)}, colour, angles), 0x8012782C, 6);
        CALL(resident_80027768(second_model, 0, model_call_a2, self->cycle_value()), 0x80127844);
    leave:
        BLOCK(0x80127844, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::model_draws

BODY(stage_g, func_80127678, stage_g::model_draws::live());
BODY(stage_g, func_80127784, stage_g::model_draws::draw_two_models());
