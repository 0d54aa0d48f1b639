// The steps that bring the held swinging object back to its active state, switching its form where asked.
#include "game/game.h"
#include "game/stage-z/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_z_swinging_object {
namespace {

struct Restored : table_set_up_actor::TableSetUpActor {
    FIELD(u8, held_selector, 0x05)
    FIELD(u8, form_dependent_byte, 0x0D)  // 0 in form 0, 1 in form 1
    FIELD(u8, form, 0x5E)
};

constexpr s32 form_0_index = 12, form_1_index = 8;  // the forms' resident_80077B38 indices
constexpr s32 value_36 = 36, value_minus_10 = -10;  // a0 and a2 of resident_8003116C

// Shared by the three steps: main_state 1 is the active state of the behaviour routine, and the
// selector goes to 0 so that the request just handled is not left standing.
template <class R>
void make_active(Ref<R> self, Int one) {
    self->kind_active_byte() = one;
    self->main_state() = one;
    self->held_selector() = 0;
}

// Switches only from form 1; an object already in form 0 just becomes active again. The anchor,
// arm length, swing state and bounce state are not written here, so motion goes on from the values
// they hold.
Answer restore_to_form_0() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Restored> self{s0};
    constexpr Int one{s1};

    ROUTINE(0x8012DE94, 9) {
        frame.open();
        self = a0;
        one = 1;
        if (self->form() == 1) {
            BLOCK(0x8012DEB8, 7);
            // The form byte is also the gate of the sprite routine stored at +0x7C, so 0 here
            // stops its drawing while the routine's entry stays in place.
            self->form() = 0;
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, stage_z_model_table, form_0_index), 0x8012DED4, 4);
            CALL(resident_8003116C(value_36, word(self->position()), value_minus_10), 0x8012DEE4, 5);
            // The same sizes as set-up gives form 0; the two places have to agree.
            self->size_value_84() = 40;
            self->form_dependent_byte() = 0;
            self->size_value_86() = 80;
        }
        JOIN(0x8012DEF8, 8);
        make_active(self, one);
        return frame.ret();
    }
}

Answer restore_to_form_1() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Restored> self{s0};
    constexpr Int one{s1}, form{v1};

    ROUTINE(0x8012DF18, 11) {
        frame.open();
        self = a0;
        one = 1;
        form = self->form();
        make_active(self, one);
        // Only form 0 is switched here, to the sizes that set-up gives form 1, and
        // resident_8003116C is not called.
        if (form == 0) {
            BLOCK(0x8012DF44, 8);
            self->form() = one;
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, stage_z_model_table, form_1_index), 0x8012DF64, 5);
            self->size_value_84() = 100;
            self->form_dependent_byte() = one;
            self->size_value_86() = 140;
        }
        JOIN(0x8012DF78, 5);
        return frame.ret();
    }
}

// Keeps the form as it is; it calls nothing, so it needs no stack frame.
Answer plain_restore() {
    constexpr Ref<Restored> self{a0};

    ROUTINE(0x8012DF8C, 5) {
        v0 = 1;
        make_active(self, v0);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012DE94, stage_z_swinging_object::restore_to_form_0());
BODY(stage_z, func_8012DF18, stage_z_swinging_object::restore_to_form_1());
BODY(stage_z, func_8012DF8C, stage_z_swinging_object::plain_restore());
