// The number-check object's driver, its set-up and its three states: state 0 waits, state 1 waits for the status byte
// to read 255 before it starts its selector's sequence, and state 2 counts the passes of status 0.
#include "game/compare_tree.h"
#include "overlays/stage-g/number-check-object/number_check_object.h"

namespace stage_g::number_check_object {
namespace {

// Runs one object through set-up and then round a cycle: a wait with idle calls, a pause until the
// status byte reads 255, and the sequence that the selector picks. The driver calls the other
// routines by address, at most one state handler per run pass, and they pass control on through
// the object's state, sub-step and selector bytes. The sub-step means one thing in state 0 and
// another in state 2, so the moves into state 2 and back to state 0 clear it. progress_800BFA1E
// carries the outcome of a finished cycle to a later set-up.
constexpr s32 value_16 = 16, call_80051B04_a1 = 27, call_80051B04_a2 = 5;
// Index and address in these two names agree for 4-byte entries: 22 * 4 = 0x58 and 14 * 4 = 0x38
// both lead back to a table start of 0x800ECF58.
constexpr Cell<u32> resource_word_800ECFB0 = resource_ptr_table[22];
constexpr Cell<u32> resource_word_800ECF90 = resource_ptr_table[14];
constexpr Address block_801291D8 = 0x801291D8;

/// One sequence record per selector value.
constexpr Table<u32> selector_sequence_table{0x8012C580};
// The upper half that a MIPS load pairs with a signed 16-bit offset: the low half 0xC580 counts as
// negative, so the address is reached as 0x80130000 - 0x3A80.
constexpr Address selector_sequence_table_upper = 0x80130000;

constexpr s32 set_up_call_a1 = 3, idle_call_a2 = 12;
constexpr s32 idle_call_0_a1 = 23, idle_call_1_a1 = 3;
// A reload gives (random & 255) + 30, so a wait lasts 30 to 285 passes; the first wait after
// set-up is 30.
constexpr u16 idle_wait_at_set_up = 30, idle_wait_base = 30, idle_wait_mask = 255;
constexpr s16 extent_80 = 170, extent_82 = 340, extent_84 = 120, extent_86 = 240;  // the contact extents
constexpr s16 heading_at_set_up = 2048;

/// The idle calls of the waiting state, on its sub-step; from 2 on there is none.
enum IdleStep : u8 { idle_call_0, idle_call_1 };

/// a0: the object. The driver of the class, run as the object's behaviour routine.
Answer driver() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<NumberCheckObject> self{s1};
    constexpr Int lifecycle{s0}, state{v1};

    // The second number counts 4-byte instructions: 0x80122030 + 9 * 4 = 0x80122054, where the
    // next step begins. BLOCK, JOIN and CALL count in the same way, so addresses and counts have
    // to change together.
    ROUTINE(0x80122030, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        if (lifecycle == lifecycle_run) goto run_pass;
        RUN(0x80122054, 0x80122080, section::choose_tree<section::split_tree_of_four>(lifecycle));
        SELECT(verdict())
        WHEN(lifecycle_set_up) goto set_up;
        WHEN(lifecycle_end_step) goto end_step;
        else goto leave;  // lifecycle_2 among them

    set_up:
        BLOCK(0x80122088, 2);
        // A set-up that gives up early leaves the lifecycle byte at 0, so the next pass comes here
        // again without any extra handling.
        CALL(set_up(self), 0x80122090, 2);
        goto leave;

    run_pass:
        BLOCK(0x80122098, 3);
        // The lifecycle value is known to be 1 on this path, so the mark becomes 1.
        self->run_mark() = u8(lifecycle);
        CALL(resident_80077E7C(self), 0x801220A4, 2);
        CALL(resident_80041098(self), 0x801220AC, 2);
        CALL(resident_8004190C(self), 0x801220B4, 4);
        state = self->state();
        // State 1 is tested first and the rest is split at 2. A state of 3 or more runs no handler
        // but still gets the closing call and the event reset.
        if (state == State::state_1) goto state_1;
        BLOCK(0x801220C4, 2);
        if (u32(state) >= 2) goto later_states;
        BLOCK(0x801220CC, 2);
        if (state == State::state_0) goto state_0;
        BLOCK(0x801220D4, 2);
        goto finish_pass;
    later_states:
        BLOCK(0x801220DC, 2);
        if (state == State::state_2) goto state_2;
        BLOCK(0x801220E4, 2);
        goto finish_pass;
    state_0:
        BLOCK(0x801220EC, 2);
        CALL(state_0_handler(self), 0x801220F4, 2);
        goto finish_pass;
    state_1:
        BLOCK(0x801220FC, 2);
        CALL(state_1_handler(self), 0x80122104, 2);
        goto finish_pass;
    state_2:
        BLOCK(0x8012210C, 2);
        CALL(state_2_handler(self), 0x80122114);
    finish_pass:
        BLOCK(0x80122114, 2);
        CALL(resident_800518FC(self), 0x8012211C, 2);
        // Cleared after the handler has run, so an event code lasts for one run pass. A code that
        // arrives in state 1 or 2 is dropped here, since those handlers don't read it.
        self->event() = 0;
        goto leave;

    end_step:
        BLOCK(0x80122124, 2);
        CALL(resident_8007A624(self), 0x8012212C);
    leave:
        BLOCK(0x8012212C, 5);
        return frame.ret();
    }
}

/// a0: the object. Its link word call and state table, its contact extents, and the selector that the progress bytes
/// give it; retried on later passes while resident_800519E0 answers nonzero.
Answer set_up_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<NumberCheckObject> self{s0};
    constexpr Int resources{s1}, selector{v0};

    ROUTINE(0x80121C74, 12) {
        frame.open();
        self = a0;
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_16, resource_word_800ECFB0, block_801291D8), 0x80121CA4, 2);
        // Leaves before the stores below, the lifecycle byte included, which is what makes the
        // retry work.
        if (v0 != 0) goto leave;
        BLOCK(0x80121CAC, 8);
        // Link numbers count from 1: number 1 takes entry 0. A number of 0 would index before the
        // start of the entries.
        CALL(resident_80051B04(self->link_word()[self->link_number() - 1], call_80051B04_a1, call_80051B04_a2),
             0x80121CCC, 8);
        self->resource() = resource_word_800ECF90;
        CALL(resident_object_set_state_table(self, stage_g_class_table, rest_sequence), 0x80121CEC, 4);
        CALL(resident_80041718(self, set_up_call_a1, 0), 0x80121CFC, 28);
        self->heading() = heading_at_set_up;
        self->kind_active_byte() = 9;
        self->contact_extent_80() = extent_80;
        self->contact_extent_82() = extent_82;
        self->contact_extent_84() = extent_84;
        self->contact_extent_86() = extent_86;
        {
            // Set-up runs at lifecycle 0, so this gives 1, the run value. It is stored only after
            // the calls above have been made.
            const u8 next = self->lifecycle_byte() + 1;
            self->half_54() = 0;
            self->half_58() = 0;
            self->byte_0B() = 0;
            self->event() = 0;
            self->contact_latch() = 0;
            self->idle_timer() = idle_wait_at_set_up;
            self->lifecycle_byte() = next;
        }
        // progress_800BF905 takes precedence: at progress_255 the selector is 3 whatever
        // progress_800BFA1E holds.
        if (progress_800BF905 != progress_255) goto by_progress_800BFA1E;
        BLOCK(0x80121D6C, 2);
        selector = Selector::selector_3;
        goto store_selector;
    by_progress_800BFA1E:
        BLOCK(0x80121D74, 4);
        selector = progress_800BFA1E;
        // Zero is itself the selector wanted, so it is stored as it stands; a nonzero byte, 7 for
        // example, becomes selector 1.
        if (selector == 0) goto store_selector;
        BLOCK(0x80121D84, 2);
        selector = Selector::selector_1;
    store_selector:
        JOIN(0x80121D8C, 1);
        self->selector() = u8(selector);
    leave:
        JOIN(0x80121D90, 5);
        return frame.ret();
    }
}

/// a0: the object. Waits, with an idle call now and then, until an event code starts its active phase: code 3 at
/// once, code 2 only while progress_800BF80A is 1 and the number check accepts the number, for which it asks
/// resident_8006FB0C for a record and keeps it in linked_record_ptr.
Answer state_0_handler_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<NumberCheckObject> self{s0};
    constexpr Ref<Actor> linked_record{v0};
    constexpr Int progress{s1}, event{v1}, step{v1}, started{v0};

    ROUTINE(0x80121DA4, 9) {
        frame.open();
        self = a0;
        event = self->event();
        if (event == event_with_number) goto with_number;
        BLOCK(0x80121DC8, 2);
        // Set ahead of the test because code 3 jumps straight to the shared start, which stores
        // this 1 as both request byte and state. The idle path doesn't use it.
        started = 1;
        if (event == event_at_once) goto start_active_phase;
        BLOCK(0x80121DD0, 2);
        goto idle;

    with_number:
        BLOCK(0x80121DD8, 6);
        progress = progress_flags;
        // A refused code 2 falls back to the idle path, so the timer still counts down on that
        // pass.
        if (progress_800BF80A != 1) goto idle;
        BLOCK(0x80121DF0, 2);
        CALL(check_number(self), 0x80121DF8, 2);
        if (v0 == 0) goto idle;
        BLOCK(0x80121E00, 3);
        CALL(resident_8006FB0C(self, progress_800BF80B), 0x80121E0C, 2);
        // Stored before the zero test, so a failed request leaves 0 in linked_record_ptr; only the
        // write into the record is skipped. The active phase starts either way.
        linked_record_ptr = linked_record;
        if (linked_record == 0) goto start_event_2_sequence;
        BLOCK(0x80121E14, 1);
        linked_record->byte_5E() = 0;
    start_event_2_sequence:
        JOIN(0x80121E18, 4);
        // Code 3 enters below this call, so it reaches state 1 without a sequence being started
        // here.
        CALL(resident_80040D68(self, event_2_sequence), 0x80121E28, 1);
        started = 1;
    start_active_phase:
        JOIN(0x80121E2C, 5);
        // Only the first two extents go to 0. State 2 puts 170 and 340 back when the cycle ends,
        // so the two places must stay in step.
        self->contact_extent_80() = 0;
        self->contact_extent_82() = 0;
        self->request_byte() = u8(started);
        self->state() = u8(started);
        goto leave;

    idle:
        BLOCK(0x80121E40, 7);
        {
            // The handler leaves at least 1 in the timer, because reaching 0 leads to a reload in
            // the same pass. A timer of 0 on entry would wrap to 65535. The active phase doesn't
            // touch it, so the wait later resumes where it stopped.
            const u16 left = u16(self->idle_timer() - 1);
            self->idle_timer() = left;
            if (left != 0) goto leave;
        }
        BLOCK(0x80121E5C, 4);
        // The two idle calls alternate: step 0 calls with 23 and moves to 1, step 1 calls with 3
        // and goes back to 0. Any other step makes no call and only reloads the timer.
        step = self->sub_step();
        if (step == idle_call_1) goto idle_call_1_step;
        BLOCK(0x80121E6C, 2);
        if (step == idle_call_0) goto idle_call_0_step;
        BLOCK(0x80121E74, 2);
        goto reload_timer;
    idle_call_0_step:
        BLOCK(0x80121E7C, 4);
        CALL(resident_80041768(self, idle_call_0_a1, idle_call_a2), 0x80121E8C, 5);
        self->sub_step() = u8(self->sub_step() + 1);
        goto reload_timer;
    idle_call_1_step:
        BLOCK(0x80121EA0, 3);
        CALL(resident_80041768(self, idle_call_1_a1, idle_call_a2), 0x80121EAC, 1);
        self->sub_step() = idle_call_0;
    reload_timer:
        JOIN(0x80121EB0, 2);
        CALL(resident_rand(), 0x80121EB8, 3);
        self->idle_timer() = u16((v0 & idle_wait_mask) + idle_wait_base);
    leave:
        JOIN(0x80121EC4, 5);
        return frame.ret();
    }
}

/// a0: the object. Once the status byte reads 255, starts the sequence of its selector.
Answer state_1_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<NumberCheckObject> self{s0};

    ROUTINE(0x80122140, 8) {
        frame.open();
        self = a0;
        {
            const bool done = self->status_byte() == sequence_done;
            // Written on both paths, so v1 holds this value when the handler leaves while still
            // waiting.
            v1 = selector_sequence_table_upper;
            if (!done) goto leave;
        }
        BLOCK(0x80122160, 7);
        // The selector is read only now, so a choice made by check_number during state 0 takes
        // effect here. Selector 4, for example, reads the word at 0x8012C580 + 4 * 4 = 0x8012C590.
        CALL(resident_80040D68(self, selector_sequence_table[self->selector()]), 0x8012217C, 7);
        self->request_byte() = 1;
        self->armed() = 1;
        self->state() = State::state_2;
        // State 2 counts from 0; without this the idle step left by state 0, which can be 1, would
        // be taken for a pass already counted.
        self->sub_step() = 0;
    leave:
        JOIN(0x80122198, 4);
        return frame.ret();
    }
}

/// a0: the object. Counts the passes of status 0, with the edge-triggered call of its selector, until the status reads
/// 255; then advances its selector, restarts the rest sequence and waits again.
Answer state_2_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<NumberCheckObject> self{s0};
    constexpr Int status{v1}, selector{v1}, one{a0}, value{v0};

    ROUTINE(0x80121ED8, 8) {
        frame.open();
        self = a0;
        status = self->status_byte();
        one = 1;
        if (status != sequence_done) goto count_status;
        BLOCK(0x80121EF8, 4);
        // At the end of the sequence 0 goes to 1, 2 goes to 3, and 1 and 3 stay. A selector of 4
        // and above goes to 3 or 1, so the next wait starts with 1 or 3.
        selector = self->selector();
        if (selector == one) goto restart_rest;
        BLOCK(0x80121F08, 2);
        if (u32(selector) >= 2) goto later_selectors;
        BLOCK(0x80121F10, 2);
        if (selector == Selector::selector_0) goto selector_0_ends;
        BLOCK(0x80121F18, 2);
        goto selector_4_up_ends;
    later_selectors:
        BLOCK(0x80121F20, 3);
        if (selector == Selector::selector_2) goto next_selector;
        BLOCK(0x80121F2C, 3);
        a0 = self;
        if (selector == Selector::selector_3) goto restart_sequence;
        BLOCK(0x80121F38, 2);
        goto selector_4_up_ends;
    selector_0_ends:
        BLOCK(0x80121F40, 1);
        // Makes a later set-up choose selector 1 instead of 0 while this byte stays set, so
        // selector 0 isn't picked again by that route.
        progress_800BFA1E = u8(one);
    next_selector:
        JOIN(0x80121F44, 3);
        value = self->selector() + 1;
        goto store_selector;

        // A selector of 4 and above ends with resident_8004D4F4 for the number +0x60, and the selector goes on by the
        // progress bytes.
    selector_4_up_ends:
        BLOCK(0x80121F50, 3);
        CALL(resident_8004D4F4(s16(self->number()), 1), 0x80121F5C, 6);
        value = Selector::selector_1;
        // The same precedence as in set-up: 3 at progress_255, otherwise 1, with progress_800BFA1E
        // set to match.
        if (progress_800BF905 != progress_255) goto store_selector_1;
        BLOCK(0x80121F74, 2);
        value = Selector::selector_3;
        goto store_selector;
    store_selector_1:
        BLOCK(0x80121F7C, 1);
        progress_800BFA1E = u8(value);
    store_selector:
        JOIN(0x80121F80, 1);
        self->selector() = u8(value);
    restart_rest:
        JOIN(0x80121F84, 1);
        a0 = self;
    restart_sequence:
        JOIN(0x80121F88, 3);
        CALL(resident_80040D68(self, rest_sequence), 0x80121F94, 7);
        self->contact_extent_80() = extent_80;
        self->contact_extent_82() = extent_82;
        self->state() = State::state_0;
        self->sub_step() = 0;
        // The selector has moved on to 1 or 3 by now, so neither edge call is made on the closing
        // pass.
        goto selector_call;

        // The sub-step counts the passes on which the status byte reads 0.
    count_status:
        BLOCK(0x80121FB0, 2);
        // A status that is neither 0 nor 255 isn't counted, but the selector's call below is still
        // considered.
        if (status != 0) goto selector_call;
        BLOCK(0x80121FB8, 4);
        {
            const u8 status_0_passes = self->sub_step();
            self->request_byte() = 1;
            // The count is a byte and wraps from 255 to 0. The tests below read it after this
            // step, so they see the current pass included.
            self->sub_step() = u8(status_0_passes + 1);
        }
    selector_call:
        JOIN(0x80121FC8, 4);
        selector = self->selector();
        if (selector == Selector::selector_0) goto selector_0_call;
        BLOCK(0x80121FD8, 2);
        if (selector == Selector::selector_2) goto selector_2_call;
        BLOCK(0x80121FE0, 2);
        goto leave;
    selector_0_call:
        BLOCK(0x80121FE8, 4);
        // Runs until the first pass of status 0 has been counted: that pass already reads 1 and
        // makes no call.
        if (self->sub_step() != 0) goto leave;
        BLOCK(0x80121FF8, 2);
        CALL(edge_call_on_half_4(self), 0x80122000, 2);
        goto leave;
    selector_2_call:
        BLOCK(0x80122008, 4);
        // Runs from the first counted pass until the second. With statuses 0, 5, 0 the count reads
        // 1, 1, 2, so the call is made on the first two passes.
        if (self->sub_step() != 1) goto leave;
        BLOCK(0x80122018, 2);
        CALL(edge_call_on_half_2(self), 0x80122020);
    leave:
        BLOCK(0x80122020, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::number_check_object

// Each name repeats the address of the ROUTINE in its body, and the handles in the header hold the
// same addresses: set_up at 0x80121C74 is set_up_body. A change to one address has to be made in
// all three.
BODY(stage_g, func_80122030, stage_g::number_check_object::driver());
BODY(stage_g, func_80121C74, stage_g::number_check_object::set_up_body());
BODY(stage_g, func_80121DA4, stage_g::number_check_object::state_0_handler_body());
BODY(stage_g, func_80122140, stage_g::number_check_object::state_1_handler_body());
BODY(stage_g, func_80121ED8, stage_g::number_check_object::state_2_handler_body());
