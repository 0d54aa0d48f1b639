// The generator: spawns drifting objects on its variant's side, fast or not by its pattern table.
#include "overlays/stage-a/drifters/drifting_object.h"

namespace {

using namespace drifting_objects;

// Picks a side once from progress bytes, then fills its slots with drifting objects each time a
// timer runs out. run() first empties the slots; after that spawn_on_timer() counts down, has
// choose_slot() ask the gate and search, allocates, and sets the next wait from the pattern. Each
// child clears its own slot on release, which is what frees it for a later spawn. find_slot() and
// spawn() are entry points of their own that search and allocate without the timer.
enum RunSubState { clearing_slots, spawning };

/// Whether the gate is open just now, and for which byte +3 (the generator's variant): 0 or nonzero.
enum Gate { closed, open_for_0, open_for_nonzero };

constexpr int no_slot = -1, pattern_mask = 15;
// The ranges of the byte 0x800BF871 that choose variants 1 and 0; the others choose 2.
constexpr int variant_1_end = 9, variant_0_start = 16, variant_0_end = 21;
constexpr int last_spawn_x = 11360;  // of ref_position: variant 1 spawns only up to it

constexpr int retry_wait = 150, equal_pattern_wait = 120, wait_after_slow = 240, wait_after_fast = 90;

constexpr Table<u8> pattern{0x80146210};  // nonzero: fast
constexpr Routine drifting_object_behaviour{0x8012EEC8};

constexpr Frame frame{32, 16, s0, s1, ra};

Call allocate(Ptr<Generator> generator) { return resident_actor_alloc(generator, 1, 2, 92); }

void adopt(Ptr<Generator> generator, Ptr<DriftingObject> drifting_object, s32 slot_index) {
    drifting_object->behaviour() = drifting_object_behaviour;
    // The child uses this index on release to clear its place in the parent, so it must be the
    // slot that the caller stores the child in.
    drifting_object->slot_index() = slot_index;
    drifting_object->side() = generator->variant();
}

/// Answers a Gate: RUN(first, first + 0x68, ...).
Answer ask_gate(Ref<Generator> self) {
    constexpr Int b{v1}, in_range{v0};

    // The offsets count from 0 because the same body stands in two places, inside find_slot() and
    // inside choose_slot().
    SECTION(0) {
        if (self->variant() == variant_0) {
            BLOCK(0x00, 5);
            in_range = scratch_1F800207 >= side_0_range_start;
            PASS(0x14, 2, !in_range);
        } else {
            BLOCK(0x1C, 5);
            b = scratch_1F800207;
            // For a nonzero variant 7 passes, 8 to 10 fail, and 11 and above pass. Variant 0 needs
            // 24 or more.
            in_range = b >= side_1_range_start || b == side_1_single_value;
            PASS(0x30, 2, b < side_1_range_start);
            PASS(0x38, 1, in_range);
        }
        JOIN(0x3C, 2);
        if (in_range) {
            BLOCK(0x44, 4);
            if (self->variant() == variant_0) return done(open_for_0);
            BLOCK(0x54, 5);
            if (ref_position->x() <= last_spawn_x) return done(open_for_nonzero);
        }
        BLOCK(0x68, 2);
        return done(closed);
    }
}

/// Answers the first free slot of the record in a0, or -1. The search and its end are bodies of their own.
Answer find_slot() {
    // The record; the generator's layout reaches its byte +3 and its slots. The second moves on by a word a slot.
    constexpr Ref<Generator> self{a0}, rest{a0};
    constexpr Int index{v1};

    ROUTINE(0x8012FD38, 4) {
        RUN(0x8012FD48, 0x8012FDB0, ask_gate(self));
        if (verdict() == closed) return ret(no_slot);
        PASS(0x8012FDC0, 1, verdict() == open_for_0);
        index = 0;
        do {
            JOIN(0x8012FDC4, 4);
            if (!rest->slot(0)) {
                BLOCK(0x8012FDB8, 2);
                return ret(index);
            }
            BLOCK(0x8012FDD4, 4);
            // This register is also self, so from the first step on self no longer points at the
            // record, and the gate has to be asked before the loop.
            rest += 4;
        } while (++index < Generator::slot_count);
        BLOCK(0x8012FDE4, 2);
        return ret(no_slot);
    }
}

/// Takes the parent record and the stage value for the child, whose low byte the child keeps.
/// Answers the drifting object, or 0.
Answer spawn() {
    constexpr Ref<Generator> parent{s0};  // the parent record; the generator's layout reaches its variant byte
    constexpr Ref<DriftingObject> spawned{v0};
    constexpr Int stage_value{s1};

    ROUTINE(0x8012FCD8, 10) {
        frame.open();
        parent = a0;
        stage_value = a1;
        CALL(allocate(parent), 0x8012FD00, 3);
        // A failed allocation writes nothing, and the 0 stays in v0 as the answer.
        if (spawned) {
            BLOCK(0x8012FD0C, 5);
            spawned->behaviour() = drifting_object_behaviour;
            // The child reads this same byte as its slot index on release, so the value passed in
            // decides which slot of the parent is cleared.
            spawned->stage_value() = stage_value;
            spawned->side() = parent->variant();
        }
        JOIN(0x8012FD20, 6);
        return frame.ret();
    }
}

// ---- the generator ----

constexpr Ref<Generator> self{s1};
// The chosen slot stays here across the allocation call, since s0 is a register that called
// routines preserve.
constexpr Int slot{s0};

Answer set_up() {
    constexpr Int b{v1}, variant{v0}, random{v0};

    SECTION(0x8012F878) {
        BLOCK(0x8012F878, 5);
        if (progress_800BF873) goto stay_idle;
        BLOCK(0x8012F88C, 5);
        b = progress_800BF871;
        PASS(0x8012F8A8, 2, b >= variant_1_end);
        PASS(0x8012F8B0, 3, b >= variant_0_start);
        // Values 0 to 8 choose variant 1 and 16 to 20 variant 0. Others, such as 9 or 21, leave
        // the generator idle.
        if (b < variant_1_end) {
            BLOCK(0x8012F8A0, 2);
            variant = variant_1;
        } else if (b >= variant_0_start && b < variant_0_end) {
            BLOCK(0x8012F8BC, 2);
            variant = variant_0;
        } else {
        stay_idle:
            BLOCK(0x8012F8C4, 1);
            variant = idle_variant;
        }
        JOIN(0x8012F8C8, 2);
        self->variant() = variant;
        CALL(resident_rand(), 0x8012F8D0, 6);
        // Each generator enters the 16-entry pattern at a random place; a random value of 37 gives
        // entry 5.
        self->pattern_index() = random & pattern_mask;
        ++self->main_state();
        return done();
    }
}

Answer choose_slot() {
    SECTION(0x8012F9A0) {
        BLOCK(0x8012F9A0, 4);
        RUN(0x8012F9B0, 0x8012FA18, ask_gate(self));
        SELECT(verdict())
        WHEN(closed) {
            slot = no_slot;
            return done();
        }
        WHEN(open_for_0) BLOCK(0x8012FA20, 1);
        // Both open answers search from slot 0, so the lowest free slot wins.
        slot = 0;
        JOIN(0x8012FA24, 1);
        do {
            JOIN(0x8012FA28, 4);
            if (!self->slot(slot)) return done();
            BLOCK(0x8012FA38, 4);
        } while (++slot < Generator::slot_count);
        BLOCK(0x8012FA48, 1);
        slot = no_slot;
        return done();
    }
}

Answer spawn_on_timer() {
    constexpr Ref<DriftingObject> spawned{a0};
    constexpr Int fast{v1};

    SECTION(0x8012F984) {
        BLOCK(0x8012F984, 7);
        // The timer starts at 0, so the first spawning pass brings it to -1 and tries at once. A
        // wait of 120 tries again on the 120th pass that gets here.
        if (--self->timer() > 0) return done();
        RUN(0x8012F9A0, 0x8012FA48, choose_slot());
        JOIN(0x8012FA4C, 2);
        if (slot == no_slot) goto retry_later;
        BLOCK(0x8012FA54, 4);
        CALL(allocate(self), 0x8012FA64, 3);
        if ((spawned = v0)) {
            BLOCK(0x8012FA70, 5);
            adopt(self, spawned, slot);
        }
        JOIN(0x8012FA84, 4);
        // After a failed allocation this stores 0, and the slot stays free for the retry. The
        // pattern index has not moved yet, so the retry uses the same entry.
        self->slot(slot) = spawned;
        if (!spawned) {
        retry_later:
            BLOCK(0x8012FB00, 3);
            self->timer() = retry_wait;
            return done();
        }
        BLOCK(0x8012FA94, 18);
        spawned->fast() = pattern[self->pattern_index()];
        // The mask wraps the index from 15 back to 0.
        self->pattern_index() = (self->pattern_index() + 1) & pattern_mask;
        fast = spawned->fast();
        // Compares the entry just used with the one for the next object. Equal speeds wait 120
        // passes, a fast object before a slow one 90, and a slow one before a fast one 240.
        if (pattern[self->pattern_index()] == fast) {
            BLOCK(0x8012FAF8, 2);
            self->timer() = equal_pattern_wait;
            return done();
        }
        BLOCK(0x8012FADC, 2);
        PASS(0x8012FAE4, 2, fast);
        PASS(0x8012FAEC, 3, !fast);
        self->timer() = fast ? wait_after_fast : wait_after_slow;
        return done();
    }
}

Answer run() {
    constexpr Int sub_state{v1};

    SECTION(0x8012F8E8) {
        // Any one of these conditions ends the pass before the timer is touched, so the countdown
        // pauses and later goes on from where it stopped. An idle variant stops here on every
        // pass.
        IF (AT(0x8012F8E8, 4, self->variant() == idle_variant), OR(0x8012F8F8, 5, progress_800BF809),
            OR(0x8012F90C, 4, object_gate_byte), OR(0x8012F91C, 4, progress_800BF816 == 1),
            OR(0x8012F92C, 4, progress_800BF8E1 != progress_255))
            return done();
        BLOCK(0x8012F93C, 4);
        sub_state = self->run_sub_state();
        PASS(0x8012F94C, 2, sub_state != clearing_slots);
        PASS(0x8012F954, 2, sub_state > spawning);
        SELECT(sub_state)
        WHEN(clearing_slots) {
            BLOCK(0x8012F95C, 1);
            // Goes down from slot 4 to 0 once, before the first spawn, because the search takes
            // any nonzero slot as occupied.
            slot = Generator::slot_count - 1;
            do {
                JOIN(0x8012F960, 4);
                self->slot(slot) = nullptr;
            } while (--slot >= 0);
            BLOCK(0x8012F970, 5);
            self->timer() = 0;
            ++self->run_sub_state();
        }
        WHEN(spawning) RUN(0x8012F984, 0x8012FB00, spawn_on_timer());
        return done();
    }
}

Answer generator() {
    constexpr Int state{v1};

    ROUTINE(0x8012F820, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x8012F844, 0x8012F870, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) RUN(0x8012F878, 0x8012F8D0, set_up());
        WHEN(Life::running) RUN(0x8012F8E8, 0x8012FB00, run());
        WHEN(Life::release) {
            BLOCK(0x8012FB0C, 2);
            CALL(resident_8007A624(self), 0x8012FB14);
        }
        BLOCK(0x8012FB14, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012F820, generator());
BODY(stage_a, func_8012FCD8, spawn());
BODY(stage_a, func_8012FD38, find_slot());
