// The life of a variant child: set-up by variant, one run handler a run by variant, its ending and its final state. The
// roaming handler, whose head stands twice in the handlers' code, lives here too.
#include "game/resources.h"
#include "game/stage-d/routines.h"
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

// Indexed by the child's variant once its lifecycle byte reads running; variant_count bounds the
// index, so variants 0 to 20 have an entry and a higher one is turned away before the table is
// read.
constexpr Table<u32> run_handlers{0x801098B8};
constexpr u32 variant_count = 21;
constexpr Address set_up_table = 0x80148914;  // 8-byte entries for variants 0 and 1

constexpr int set_up_entry = 8, pause_entry = 7, ending_entry = 12;
constexpr u8 roaming_from = 26;  // of the main actor's +0x2A: the roaming handler goes on only from there on
// Values of sub_state() in the roaming handler. choosing is the state that the handler returns to
// when a pause runs out, and it draws a new random number on each run until one selects acting or
// pausing.
enum Roam : u8 { choosing, acting, pausing };
enum PauseStep : u8 { starting, counting };
enum Ending : u8 { completing, one_time_step };
enum class RoamStart { end, act, pause };

// Several names share a register: answer and choice are both v0, selector and r both v1. Writing
// one destroys the other, so the order of assignments in the routines below matters.
constexpr Ref<Child> self{s0};
constexpr Int life{s1}, one{s2}, variant{a0}, selector{v1}, answer{v0}, r{v1}, choice{v0};

// Moves the lifecycle byte to running first, so the set-up happens on a single run whatever the
// variant branch does afterwards. The parameter is the register that carries the resource word.
void clear_for_set_up(Int resource_word) {
    self->lifecycle_byte() = Life::running;
    resource_word = resource_800ECF80;
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->byte_0B() = table_set_up_actor::set_up_16;
    self->byte_47() = 0;
    self->half_5A() = 0;
    self->resource() = resource_word;
}

// Reads the variant into a0 again because the call before it may have changed that register. The
// caller's variant tests and place_from_set_up_table() depend on the value left there.
void common_set_up() {
    variant = self->variant();
    self->half_80() = 50;
    self->half_82() = 100;
    self->half_84() = 70;
    self->half_86() = 100;
    self->flag_29() = 0;
    self->half_60() = 0;
    self->half_62() = 0;
}

// Must be reached with variant 0 or 1 still in a0. For variant 1 the entry is at 0x80148914 + 8 =
// 0x8014891C: three halfwords of position, then the byte for +0x2A.
void place_from_set_up_table() {
    const Address entry = set_up_table + 8 * u32(variant);
    self->x() = at<u16>(entry);
    self->y() = at<u16>(entry + 2);
    self->z() = at<u16>(entry + 4);
    self->byte_2A() = at<u8>(entry + 6);
}

/// The head of the roaming handler after its +0x2A test, the same in both of its places: the choice of a sub-state.
Answer roam_head() {
    SECTION(0x8011C2E8) {
        BLOCK(0x8011C2E8, 2);
        CALL(resident_80077870(self), 0x8011C2F0, 2);
        if (!answer) return done(RoamStart::end);
        // Changes the register s1 and not the record's lifecycle byte; the running path does not
        // read life again after this.
        life = 1;
        BLOCK(0x8011C2F8, 4);
        selector = self->sub_state();
        if (selector == acting) return done(RoamStart::act);
        BLOCK(0x8011C308, 2);
        if (selector == choosing) goto choose;
        BLOCK(0x8011C310, 2);
        if (selector != pausing) goto end;
        BLOCK(0x8011C318, 2);
        return done(RoamStart::pause);
        BLOCK(0x8011C320, 3);
    end:
        JOIN(0x8011C32C, 2);
        return done(RoamStart::end);

    choose:  // one in eight a pause, one in two an act, else a new choice on the next run
        BLOCK(0x8011C334, 2);
        CALL(resident_rand(), 0x8011C33C, 3);
        // The random number has to be reduced into v1 before the next line, because choice is the
        // same register that the call answered in.
        r = v0 & 7;
        choice = pausing;
        if (r == 0) goto store;
        BLOCK(0x8011C348, 3);
        choice = acting;
        // Of the eight values, 0 has already gone to store as a pause, 1 to 4 store acting, and 5
        // to 7 leave sub_state at choosing, so the next run draws again.
        if (r >= 5) goto restart;
    store:
        BLOCK(0x8011C354, 2);
        self->sub_state() = choice;
    restart:
        JOIN(0x8011C35C, 2);
        // The step is cleared on each path out of the choice, so a pause begins at its starting
        // step. The answer is end even when a sub-state was stored: its work begins on the next
        // run.
        self->step() = 0;
        return done(RoamStart::end);
    }
}

// Called with the child in a0, it branches on the lifecycle byte: set-up, running, ending or
// final. A value outside these does nothing. Within running, the variant picks the handler, and
// the handlers for the longer behaviours hand over to worker routines that keep their own phase in
// the record.
Answer variant_actor_behaviour() {
    constexpr Frame frame{48, 32, s0, ra, s2, s1};
    constexpr LocalTable<s16> values{0x18};
    constexpr Local<u32> fifth_argument{0x10};

    ROUTINE(0x8011C164, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        one = 1;
        if (life == Life::running) goto running;
        BLOCK(0x8011C18C, 2);
        if (u32(life) < 2) {
            BLOCK(0x8011C194, 2);
            a0 = self;
            if (life == Life::set_up) goto set_up;
            BLOCK(0x8011C19C, 2);
            goto epilogue;
        }
        BLOCK(0x8011C1A4, 3);
        if (life == ChildLife::ending) goto ending;
        BLOCK(0x8011C1B0, 2);
        if (life == Life::final) goto final_state;
        BLOCK(0x8011C1B8, 2);
        goto epilogue;

    set_up:
        BLOCK(0x8011C1C0, 14);
        clear_for_set_up(v1);
        // Entry 8 is started for each variant, before the variant is tested; what differs by
        // variant comes after common_set_up().
        CALL(start_table_entry(self, set_up_entry), 0x8011C1F8, 12);
        common_set_up();
        if (variant >= 2) goto later_variants;
        BLOCK(0x8011C228, 3);
        self->kind_active_byte() = 1;
        goto placed;
    later_variants:
        BLOCK(0x8011C234, 3);
        // Variant 2 and variants from 4 up are finished here with the common set-up alone: they
        // get no position from the table and start their run handler on the next run.
        if (variant != 3) goto epilogue;
        BLOCK(0x8011C240, 2);
        goto variant_3;
    placed:
        BLOCK(0x8011C248, 16);
        place_from_set_up_table();
        goto epilogue;
    variant_3:
        BLOCK(0x8011C288, 4);
        if (progress_800BF8BC != progress_255) goto epilogue;
        BLOCK(0x8011C298, 2);
        // The variant is 3 here, and 3 is also the final state's value. With the progress byte at
        // progress_255 this child therefore goes to its final state on the next run without
        // running its handler.
        self->lifecycle_byte() = variant;
        goto epilogue;

    running:
        BLOCK(0x8011C2A0, 5);
        selector = self->variant();
        // The comparison is unsigned, so one test covers the whole range. A variant that fails it
        // still passes through run_done and has flag_29 cleared.
        if (u32(selector) >= variant_count) goto run_done;
        BLOCK(0x8011C2B4, 7);
        JUMP(run_handlers[selector])
        CASE(0x8011C2D0, 6) {
            if (main_actor->byte_2A() < roaming_from) goto run_done;
            // The head answers with what is left to do: pause jumps to the pause code inside the
            // next case, end closes the run, and act falls through to the hop worker.
            RUN(0x8011C2E8, 0x8011C35C, roam_head());
            if (verdict() == int(RoamStart::pause)) goto pause;
            if (verdict() == int(RoamStart::end)) goto run_done;
            BLOCK(0x8011C364, 2);
            CALL(hop_with_floor_test(self), 0x8011C36C, 4);
            goto run_done;
            BLOCK(0x8011C37C, 2);
            goto pause;
            BLOCK(0x8011C384, 2);
            goto run_done;
        }
        // Does the same work as the case before it, with its own copy of the head. The pause code
        // below serves both cases, so a change to it affects the variants of both.
        CASE(0x8011C38C, 6) {
            if (main_actor->byte_2A() < roaming_from) goto run_done;
            RUN(0x8011C3A4, 0x8011C418, roam_head());
            if (verdict() == int(RoamStart::pause)) goto pause;
            if (verdict() == int(RoamStart::end)) goto run_done;
            BLOCK(0x8011C420, 2);
            CALL(hop_with_floor_test(self), 0x8011C428, 2);
            goto run_done;

        pause:
            BLOCK(0x8011C430, 2);
            // Called on each run of a pause, before the step is looked at, so it also happens on
            // the run that starts the pause and on the one that ends it.
            CALL(resident_80077B5C(self), 0x8011C438, 4);
            selector = self->step();
            if (selector == starting) goto start_pause;
            BLOCK(0x8011C448, 2);
            if (selector == counting) goto count_pause;
            BLOCK(0x8011C450, 2);
            goto run_done;

        start_pause:  // 32 to 63 runs
            BLOCK(0x8011C458, 5);
            CALL(start_table_entry(self, pause_entry), 0x8011C46C, 2);
            CALL(resident_rand(), 0x8011C474, 7);
            // The mask gives 0 to 31: a random 100 leaves 4, and the pause is 36. Adding 32 keeps
            // the counter above zero, which the decrement before the test in count_pause relies
            // on.
            self->pause() = (v0 & 31) + 32;
            ++self->step();
            goto run_done;

        count_pause:
            BLOCK(0x8011C490, 7);
            // Counting starts on the run after the start, so a stored 36 takes 36 more runs. On
            // the last one sub_state and step go back to zero states and the next run chooses
            // again.
            if (--self->pause() != 0) goto run_done;
            BLOCK(0x8011C4AC, 1);
            self->sub_state() = choosing;
            JOIN(0x8011C4B0, 2);
            self->step() = 0;
            goto run_done;
        }
        CASE(0x8011C4B8, 13) {  // a2 and a3: the parent's word +0xDC
            values[0] = -2;
            values[2] = -22;
            values[1] = 0;
            // The table lives in this routine's stack frame and its address goes in the fifth
            // argument's stack slot, so all three halfwords must be in place before the call.
            fifth_argument = values.get();
            a2 = self->parent_record()->word_DC();
            CALL(resident_8004BD64(self, 1, a2, a2), 0x8011C4EC, 2);
            CALL(resident_80077B5C(self), 0x8011C4F4, 4);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8011C504, 2);
            goto run_done;
        }
        CASE(0x8011C50C, 2) {
            // The worker moves the child first; the calls after it, and the byte_01 write ahead of
            // the last one, then see the position of this run.
            CALL(swing_and_descent(self), 0x8011C514, 2);
            CALL(resident_80077B5C(self), 0x8011C51C, 4);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8011C52C, 2);
            goto run_done;
        }
        CASE(0x8011C534, 2) {
            CALL(ten_phases(self), 0x8011C53C, 2);
            goto run_done;
        }
        CASE(0x8011C544, 2) {
            CALL(eight_phases(self), 0x8011C54C, 2);
            goto run_done;
        }
        CASE(0x8011C554, 2) {
            CALL(resident_8007778C(self), 0x8011C55C, 2);
            // A zero answer skips the hop for this run, so the worker's own counters and state
            // stand still until the answer is nonzero again.
            if (!answer) goto run_done;
            BLOCK(0x8011C564, 2);
            CALL(hop_with_pauses(self), 0x8011C56C);
        }
        ALSO(0x8011C56C);
        END_JUMP_WITH_WORD
    run_done:
        BLOCK(0x8011C56C, 2);
        // Common exit of the running state, reached from each handler and from the range test, so
        // flag_29 does not carry over from one running run to the next.
        self->flag_29() = 0;
        goto epilogue;

    ending:
        BLOCK(0x8011C574, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011C580, 4);
        selector = self->ending_selector();
        if (selector == one_time_step) goto start_one_time_step;
        BLOCK(0x8011C590, 2);
        if (u32(selector) >= 2) goto maybe_complete;
        BLOCK(0x8011C598, 2);
        if (selector == completing) goto complete;
    // life still holds 2 here, the ending state's value, so a selector of 2 completes the child
    // just as 0 does. Selector 1 has gone to the one-time step, and 3 or more leaves the child
    // waiting in this state.
    maybe_complete:
        BLOCK(0x8011C5A0, 2);
        if (selector == life) goto complete;
        BLOCK(0x8011C5A8, 2);
        goto epilogue;
    complete:
        BLOCK(0x8011C5B0, 2);
        // complete_child moves the lifecycle byte to final itself, so this branch is taken once
        // and the next run goes to final_state.
        CALL(complete_child(self), 0x8011C5B8, 2);
        goto epilogue;
    start_one_time_step:
        BLOCK(0x8011C5C0, 4);
        // sub_state is the latch of the one-time step: it must be zero for entry 12 to start, and
        // the write below keeps later runs from starting it again. The child then stays in the
        // ending state until its selector changes.
        if (self->sub_state()) goto epilogue;
        BLOCK(0x8011C5D0, 6);
        self->sub_state() = one_time_step;
        self->half_5A() = 0;
        CALL(start_table_entry(self, ending_entry), 0x8011C5E8, 2);
        goto epilogue;

    final_state:
        BLOCK(0x8011C5F0, 2);
        CALL(resident_8007A624(self), 0x8011C5F8);
    epilogue:
        BLOCK(0x8011C5F8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011C164, stage_d::variant_children::variant_actor_behaviour());
