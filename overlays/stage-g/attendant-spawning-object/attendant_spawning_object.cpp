// An object of stage G, set up dormant or active by progress byte 0x800BF8BE. An active object idles in a loop: once
// the half at +4 of the structure that its word +0x38 points to is nonzero it creates an attendant record, waits for
// flag byte +0x79 to read 1, makes a resident call, and counts down a random timer. When its flag byte +0x2B reads 3
// it hands resident_80040D68 the table at 0x800A3CC0, then the table of the variant that two progress bytes choose and
// that variant's follow-up, and goes back to idling. A dormant object makes only the driver's calls of each pass.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::attendant_spawning_object {
namespace {

/// Values of the state byte.
enum State : u8 { idling, variant_tables, state_2 };
/// Sub-states of `idling`: Actor::sub_state.
enum IdleSubState : u8 { awaiting_gating_half, awaiting_flag_79, counting_down };
/// Values of the variant byte.
enum Variant : u8 { variant_0, variant_1, variant_2, dormant = 0xFF };

constexpr u8 flag_triggered = 3;  // in Actor::flag_byte
constexpr u8 table_handed = 1;    // Actor::marker_byte, whenever a table is handed to resident_80040D68 here
constexpr u8 condition_ready = 255;
constexpr u8 flag_79_set = 1;

constexpr s32 call_a1_33 = 33, call_a1_1 = 1, call_a1_34 = 34;  // the a1 of two resident calls
constexpr s32 call_80041768_a2 = 8, call_80051B04_a1 = 27, call_80051B04_a2 = 3;
constexpr s16 start_heading = 768, start_timer = 120, timer_base = 30;
constexpr s32 attendant_alloc_a1 = 0, attendant_alloc_a2 = 2, attendant_alloc_a3 = 32;

constexpr Address variant_0_and_2_table = 0x8012AD54, variant_1_table = 0x8012AD64;
constexpr Table<u32> follow_up_tables{0x8012AE64};  // by variant

constexpr Routine idle_handler{0x8011DE1C}, variant_handler{0x8011E2D8}, state_2_handler{0x8011E3A8};

constexpr Ref<ClassObject> self{s0};

/// The class driver, run each time the object is run.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1}, state{v1}, call_a1{a1}, variant_byte{v0};

    ROUTINE(0x8011DC88, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011DCAC, 0x8011DCD8, section::choose_tree<section::tree_of_four>(life));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::end_state) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8011DCE0, 8);
        CALL(resident_80051B04(self->link_word(s32(self->link_number()) - 1), call_80051B04_a1, call_80051B04_a2),
             0x8011DD00, 6);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3CC0), 0x8011DD18, 6);
        variant_byte = dormant;
        call_a1 = call_a1_1;
        if (progress_800BF8BE != progress_255) goto call_80041718;
        BLOCK(0x8011DD30, 2);
        variant_byte = variant_0;
        call_a1 = call_a1_33;
    call_80041718:
        JOIN(0x8011DD38, 4);
        self->variant_byte() = u8(variant_byte);
        CALL(resident_80041718(self, call_a1, 0), 0x8011DD48, 8);
        {
            const u8 next = self->lifecycle_byte() + 1;
            self->heading() = start_heading;
            self->timer() = start_timer;
            self->lifecycle_byte() = next;
        }
        goto leave;

    run:
        BLOCK(0x8011DD68, 2);
        CALL(resident_8007778C(self), 0x8011DD70, 2);
        CALL(resident_80041098(self), 0x8011DD78, 2);
        CALL(resident_8004190C(self), 0x8011DD80, 4);
        state = self->state();
        if (state == variant_tables) goto run_variant_tables;
        RUN(0x8011DD90, 0x8011DDB0, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(idling) goto idle;
        WHEN(state_2) goto run_state_2;
        else goto byte_1_test;

    idle:
        BLOCK(0x8011DDB8, 2);
        CALL(idle_handler(self), 0x8011DDC0, 2);
        goto byte_1_test;
    run_variant_tables:
        BLOCK(0x8011DDC8, 2);
        CALL(variant_handler(self), 0x8011DDD0, 2);
        goto byte_1_test;
    run_state_2:
        BLOCK(0x8011DDD8, 2);
        CALL(state_2_handler(self), 0x8011DDE0);
    byte_1_test:
        BLOCK(0x8011DDE0, 4);
        if (self->byte_01() == 0) goto clear_flag;
        BLOCK(0x8011DDF0, 2);
        CALL(resident_800518FC(self), 0x8011DDF8);
    clear_flag:
        BLOCK(0x8011DDF8, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011DE00, 2);
        CALL(resident_8007A624(self), 0x8011DE08);
    leave:
        BLOCK(0x8011DE08, 5);
        return frame.ret();
    }
}

/// State `idling`: the loop of the wait on that half, attendant, flag +0x79 and timer, until the flag byte reads 3.
Answer idle_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub{v1}, left{v0};
    constexpr Ref<Actor> attendant{v0};

    ROUTINE(0x8011DE1C, 8) {
        frame.open();
        self = a0;
        if (self->variant_byte() == dormant) goto leave;
        BLOCK(0x8011DE3C, 4);
        if (self->flag_byte() != flag_triggered) goto sub_states;
        BLOCK(0x8011DE4C, 4);
        CALL(resident_80041768(self, call_a1_34, call_80041768_a2), 0x8011DE5C, 4);
        CALL(resident_80040D68(self, resident_800A3CC0), 0x8011DE6C, 6);
        self->marker_byte() = table_handed;
        self->timer() = 1;
        self->state() = variant_tables;
        self->sub_state() = awaiting_gating_half;
        goto leave;

    sub_states:
        BLOCK(0x8011DE84, 4);
        sub = self->sub_state();
        if (sub == awaiting_flag_79) goto await_flag_79;
        BLOCK(0x8011DE94, 2);
        if (sub < counting_down) goto sub_state_0;
        BLOCK(0x8011DE9C, 3);
        if (sub == counting_down) goto count_down;
        BLOCK(0x8011DEA8, 2);
        goto leave;
    sub_state_0:
        BLOCK(0x8011DEB0, 2);
        if (sub != awaiting_gating_half) goto leave;

        BLOCK(0x8011DEB8, 6);
        if (self->record_38()->gating_half() == 0) goto leave;
        BLOCK(0x8011DED0, 6);
        CALL(resident_actor_alloc(self, attendant_alloc_a1, attendant_alloc_a2, attendant_alloc_a3), 0x8011DEE8, 3);
        if (attendant == 0) goto next_step;
        BLOCK(0x8011DEF4, 4);
        attendant->kind_active_byte() = ActorFlag::bit_0x01;
        attendant->byte_03() = 0;
        attendant->behaviour() = Routine{stage_g_route_object_behaviour};
    next_step:
        JOIN(0x8011DF04, 5);
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    await_flag_79:
        BLOCK(0x8011DF18, 4);
        if (self->flag_79() != flag_79_set) goto leave;
        BLOCK(0x8011DF28, 3);
        CALL(resident_80041768(self, call_a1_34, call_80041768_a2), 0x8011DF34, 2);
        CALL(resident_rand(), 0x8011DF3C, 8);
        {
            const s16 timer_value = s16((v0 & 0xFF) + timer_base);
            self->timer() = timer_value;
            self->sub_state() = self->sub_state() + 1;
        }
        goto leave;

    count_down:
        BLOCK(0x8011DF5C, 6);
        left = u16(self->timer()) - 1;
        self->timer() = s16(left);
        if (s16(left) >= 0) goto leave;
        BLOCK(0x8011DF74, 3);
        CALL(resident_80041768(self, call_a1_33, call_80041768_a2), 0x8011DF80, 1);
        self->sub_state() = awaiting_gating_half;
    leave:
        JOIN(0x8011DF84, 5);
        return frame.ret();
    }
}

/// State `variant_tables`: while byte +0x71 reads ready (0xFF), first the variant's own table, then its follow-up.
Answer variant_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{v0}, table{a1};

    ROUTINE(0x8011E2D8, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != condition_ready) goto leave;
        BLOCK(0x8011E2F8, 4);
        if (self->timer() == 0) goto follow_up;

        BLOCK(0x8011E308, 5);
        variant = variant_2;
        if (progress_800BF901 != progress_255) goto by_progress_800BFAFB;
        BLOCK(0x8011E31C, 2);
        goto keep_variant;
    by_progress_800BFAFB:
        BLOCK(0x8011E324, 4);
        variant = progress_800BFAFB != 0 ? variant_1 : variant_0;
    keep_variant:
        JOIN(0x8011E334, 4);
        self->variant_byte() = u8(variant);
        if (variant != variant_1) goto variant_0_or_2;
        BLOCK(0x8011E344, 2);
        table = variant_1_table;
        goto start_table;
    variant_0_or_2:
        BLOCK(0x8011E34C, 2);
        table = variant_0_and_2_table;
    start_table:
        JOIN(0x8011E354, 3);
        CALL(resident_80040D68(self, table), 0x8011E360, 2);
        self->timer() = 0;
        goto table_started;

    follow_up:
        BLOCK(0x8011E368, 8);
        CALL(resident_80040D68(self, follow_up_tables[self->variant_byte()]), 0x8011E388, 2);
        self->state() = state_2;
    table_started:
        JOIN(0x8011E390, 2);
        self->marker_byte() = table_handed;
    leave:
        JOIN(0x8011E398, 4);
        return frame.ret();
    }
}

/// State 2: back to idling once byte +0x71 reads ready (0xFF).
Answer state_2_handler_body() {
    constexpr Ref<Actor> object{a0};

    ROUTINE(0x8011E3A8, 4) {
        if (object->condition_byte() != condition_ready) goto leave;
        BLOCK(0x8011E3B8, 2);
        object->state() = idling;
        object->sub_state() = awaiting_gating_half;
    leave:
        JOIN(0x8011E3C0, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::attendant_spawning_object

BODY(stage_g, func_8011DC88, stage_g::attendant_spawning_object::drive());
BODY(stage_g, func_8011DE1C, stage_g::attendant_spawning_object::idle_handler_body());
BODY(stage_g, func_8011E2D8, stage_g::attendant_spawning_object::variant_handler_body());
BODY(stage_g, func_8011E3A8, stage_g::attendant_spawning_object::state_2_handler_body());
