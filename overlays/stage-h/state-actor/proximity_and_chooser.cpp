// The proximity test that ends the state actor's moves on contact, and the chooser of its next running state.
#include "game/stage-h/state_actor.h"

namespace stage_h::state_actor {
namespace {

constexpr u8 contact_gate_open = 1;
constexpr int reach_margin = 290, height_margin = 600;

/// a0: the state actor. 1 when the main actor's reach and extents meet the state actor's, else 0.
Answer proximity_test() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Ref<StateActor> self{s1};

    STORES(0x8010E554, 0x8010E55C, 0x8010E564);

    ROUTINE(0x8010E550, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        if (main->contact_gate() != contact_gate_open) goto apart;
        BLOCK(0x8010E578, 18);
        {
            const s16 main_x = main->x();
            const s32 dx = s16(main_x - self->x());
            const s16 main_z = main->z();
            const s32 dz = s16(main_z - self->z());
            a0 = sum_of_squares(dx, dz);
        }
        CALL(resident_isqrt(a0), 0x8010E5C0, 8);
        {
            const s32 d = v0 & 0xFFFF;
            const s16 main_reach = main->reach();
            const s32 reaches = main_reach + self->reach() + reach_margin;
            if (reaches < d) goto apart;
        }
        BLOCK(0x8010E5E0, 17);
        {
            const u16 main_y = main->y();
            const u16 own_y = self->y();
            const u16 main_first_extent = main->first_vertical_extent();
            const u16 own_first_extent =
                u16(self->first_vertical_extent());  // one load, taken as u16 here and as s16 below
            const s32 v = (main_y - own_y + height_margin + main_first_extent + own_first_extent) & 0xFFFF;
            const s16 main_second_extent = main->second_vertical_extent();
            const s32 w = main_second_extent + s16(own_first_extent) + height_margin;
            v0 = v <= w ? 1 : 0;
        }
        goto finish;
    apart:
        BLOCK(0x8010E624, 1);
        v0 = 0;
    finish:
        JOIN(0x8010E628, 5);
        return frame.ret();
    }
}

/// Where the chooser finds an area's two pattern lists and the blocks that its pattern bytes lead to.
struct PatternTables {
    Table<u32> lists;  // two list addresses per area from area 10: before and after the counter falls below the limit
    Table<u32> cases;
};

constexpr int higher_limit_area = 15, pattern_steps = 16, case_count = 5;
constexpr int other_areas_limit = 2, higher_limit = 3;
constexpr u32 random_bit = 0x40;

/// a0: the state actor. Leaves the state that it wrote in v0.
Answer choose_state(PatternTables tables) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StateActor> self{s0};
    constexpr Int limit{a0}, b{v1};

    ROUTINE(0x8010E63C, 8) {
        frame.open();
        self = a0;
        if (area_number != higher_limit_area) goto other_areas;
        BLOCK(0x8010E65C, 3);
        limit = higher_limit;
        goto pick;
    other_areas:
        BLOCK(0x8010E668, 3);
        limit = other_areas_limit;
    pick:
        JOIN(0x8010E674, 20);
        {
            const u32 f = self->counter_6E() < s32(limit) ? 1 : 0;
            const u32 p = tables.lists[(u32(area_number) - first_table_area) * 2 + f];
            const u16 c = self->pattern_cursor();
            b = at<u8>(p + (c & (pattern_steps - 1)));
            self->pattern_cursor() = c + 1;
            self->sub_state() = 0;
            if (u32(b) >= case_count) goto random_case;
        }
        BLOCK(0x8010E6C4, 8);
        JUMP(tables.cases[u32(b)])
        CASE(0x8010E6E4, 3) {
            self->pattern_value() = 1;
            goto state_1;
        }
        CASE(0x8010E6F0, 3) {
            self->pattern_value() = 2;
            goto state_1;
        }
        CASE(0x8010E6FC, 4) {
            self->pattern_value() = 3;
            v0 = RunningState::state_2;
            goto store_state;
        }
        CASE(0x8010E70C, 4) {
            self->pattern_value() = 4;
            v0 = RunningState::state_2;
            goto store_state;
        }
        ALSO(0x8010E71C);
        END_JUMP
    random_case:
        BLOCK(0x8010E71C, 3);
        self->pattern_value() = 5;
        CALL(resident_rand(), 0x8010E728, 3);
        {
            const bool bit_set = v0 & random_bit;
            v0 = RunningState::state_3;
            if (bit_set) goto store_state;
        }
    state_1:
        BLOCK(0x8010E734, 1);
        v0 = RunningState::state_1;
    store_state:
        JOIN(0x8010E738, 5);
        self->running_state() = v0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_8010E550, stage_h::state_actor::proximity_test());
BODY(stage_j, func_8010BFA8, stage_h::state_actor::proximity_test());  // stage J: the overlap test
BODY(stage_l, func_8010C4AC, stage_h::state_actor::proximity_test());  // stage L: the contact test
BODY(stage_m, func_8010C948, stage_h::state_actor::proximity_test());  // stage M: the contact test
BODY(stage_o, func_8010DC20, stage_h::state_actor::proximity_test());  // stage O: the proximity test
BODY(stage_h, func_8010E63C, stage_h::state_actor::choose_state({{0x8011F024}, {0x8010903C}}));
// Stage L: the opponent actor's step chooser.
BODY(stage_l, func_8010C598, stage_h::state_actor::choose_state({{0x8011AD60}, {0x80109010}}));
// Stage O: the move chooser.
BODY(stage_o, func_8010DD0C, stage_h::state_actor::choose_state({{0x8011BF3C}, {0x80108FFC}}));
// Stage J: it picks the next pattern and the state that runs it.
BODY(stage_j, func_8010C094, stage_h::state_actor::choose_state({{0x8011BC80}, {0x80108FDC}}));
// Stage M: the next-action chooser.
BODY(stage_m, func_8010CA34, stage_h::state_actor::choose_state({{0x8011A4FC}, {0x80108FF0}}));
