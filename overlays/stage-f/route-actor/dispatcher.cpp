// The route actor's behaviour routine: it sets the actor up where the story has come to, then runs the route of its
// variant every frame.
#include "game/resources.h"
#include "overlays/stage-f/route-actor/route_actor.h"

namespace stage_f::route_actor {
namespace {

constexpr Routine run_first{0x801182E8}, run_second{0x80118BB4};
/// (parent): the route actor's companion record, or 0.
constexpr Routine spawn_companion{0x8012B3FC};

constexpr int set_up_a1 = 9;
constexpr Address table_80131C10 = 0x80131C10, state_table = 0x8014106C;
constexpr Cell<u32> set_up_word = resource_ptr_table[31], resource_word = resource_ptr_table[32];

/// Where the actor starts: at the first route's start while story step 0x800BF9D6 is 0, else at the second's.
constexpr s16 first_start_x = 5900, first_start_y = -3500, first_start_z = 11558;
constexpr s16 second_start_x = 5870, second_start_y = -3980, second_start_z = 12090;

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<RouteActor> actor{s0};
    constexpr Int state{v1}, one{s2}, route{v1};

    ROUTINE(0x80118EDC, 10) {
        frame.open();
        actor = a0;
        one = Life::running;  // also the variant stored for the second route
        state = actor->main_state();
        if (state == one) goto run;
        BLOCK(0x80118F04, 3);
        if (s32(state) < 2) goto set_up;
        BLOCK(0x80118F10, 3);
        if (state == Life::idle) goto finish;
        BLOCK(0x80118F1C, 2);
        if (state == Life::hand_over) goto call_8007A624;
        BLOCK(0x80118F24, 2);
        goto finish;

    set_up:
        BLOCK(0x80118F2C, 10);
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(actor, set_up_a1, u32(set_up_word), table_80131C10), 0x80118F54, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x80118F5C, 7);
        actor->resource() = resource_word;
        CALL(resident_object_set_state_table(actor, state_table, resident_800A3D18), 0x80118F78, 4);
        CALL(resident_80041718(actor, 0, 0), 0x80118F88, 5);
        if (story_step != 0) goto second_start;
        BLOCK(0x80118F9C, 7);
        actor->x() = first_start_x;
        actor->y() = first_start_y;
        actor->z() = first_start_z;
        actor->route_variant() = first_route;
        goto companion;
    second_start:
        BLOCK(0x80118FB8, 7);
        actor->x() = second_start_x;
        actor->y() = second_start_y;
        actor->z() = second_start_z;
        actor->route_variant() = one;
    companion:
        JOIN(0x80118FD4, 2);
        CALL(spawn_companion(actor), 0x80118FDC, 5);
        {
            const u8 next = actor->main_state() + 1;
            actor->companion() = Ptr<Actor>{u32(v0)};
            actor->main_state() = next;
        }
        goto finish;

    run:
        // The variant is held against the state just read, which is 1 here.
        BLOCK(0x80118FF0, 4);
        route = actor->route_variant();
        if (route == first_route) goto first;
        BLOCK(0x80119000, 2);
        if (route == one) goto second;
        BLOCK(0x80119008, 2);
        goto closing;
    first:
        BLOCK(0x80119010, 2);
        CALL(run_first(actor), 0x80119018, 2);
        goto closing;
    second:
        BLOCK(0x80119020, 2);
        CALL(run_second(actor), 0x80119028);
    closing:
        BLOCK(0x80119028, 4);
        if (actor->closing_calls_switch() == 0) goto finish;
        BLOCK(0x80119038, 2);
        CALL(resident_8004190C(actor), 0x80119040, 2);
        CALL(resident_800518FC(actor), 0x80119048, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x80119050, 2);
        CALL(resident_8007A624(actor), 0x80119058);
    finish:
        BLOCK(0x80119058, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::route_actor

BODY(stage_f, func_80118EDC, stage_f::route_actor::behave());
