// An actor's script is a table of state entries: putting one into the actor, and the ways in which a step ends.
#include "game/game.h"
#include "game/resident.h"  // the address names that the bodies of 0x80040D68 and 0x80040DE0 take

namespace {

struct EntryExtension : Record {
    TABLE(u16, values, 0x00)
};

struct StateEntry : Record {
    FIELD(u16, flags, 0x00)
    TABLE(u16, arguments, 0x02)
    NESTED(EntryExtension, extension, 0x08)  // only an extended entry has one
};

enum EntryFlags { sets_chained = 0x1000, extended = 0x2000, sets_marked = 0x4000 };
/// Bits of Actor::sequence_flags.
enum ScriptFlags { plain = 0, chained = 2, marked = 4 };
enum Outcome { unknown = -1, halt = 0, go_on = 1 };
constexpr int argument_count = 3, extra_argument_count = 4;

/// Begins a state entry: clears the script bytes, copies the entry in and sets the script flags from it.
Answer resident_80040D68_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<StateEntry> entry{s1};
    constexpr Int result{v0};

    ROUTINE(0x80040D68, 9) {
        frame.open();
        self = a0;
        entry = a1;
        self->sequence_status() = SequenceStatus::cleared;
        self->step_byte() = 0;
        CALL(resident_80040DE0(self, entry), 0x80040D8C, 6);
        self->sequence_flags() = plain;
        if (entry->flags() & sets_chained) {
            BLOCK(0x80040DA4, 1);
            self->sequence_flags() = chained;
        }
        JOIN(0x80040DA8, 5);
        result = 0;
        if (entry->flags() & sets_marked) {
            BLOCK(0x80040DBC, 4);
            result = self->sequence_flags() |= marked;
        }
        JOIN(0x80040DCC, 5);
        return frame.ret();
    }
}

/// Copies a state entry's values into the record.
Answer resident_80040DE0_body() {
    constexpr Ref<Actor> self{a0};
    constexpr Ref<StateEntry> entry{a1};
    constexpr Ref<EntryExtension> extension{a1};  // once the flags have been read
    constexpr Int has_extension{v0}, value{v0};

    ROUTINE(0x80040DE0, 15) {
        self->entry_address() = entry;
        for (int i = 0; i < argument_count; ++i) self->entry_parameter(i) = entry->arguments()[i];
        has_extension = entry->flags() & extended;
        extension = entry->extension();
        if (has_extension) {
            BLOCK(0x80040E1C, 12);
            for (int i = 0; i < extra_argument_count; ++i) self->extra_parameter(i) = value = extension->values()[i];
        }
        JOIN(0x80040E4C, 2);
        return ret();
    }
}

/// Passes the entry in a1 on.
Answer begin_entry_of_second_actor() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8007088C, 6) {
        frame.open();
        a0 = scratch_actor_ptr;
        CALL(start_sequence_table(), 0x800708A4, 4);
        return frame.ret();
    }
}

/// The seven endings of a script step. The routine's head, which opens the frame and picks one, is the resident
/// program's: nothing here leads to an ending but the first.
Answer end_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int outcome{v1}, mode{v0};

    ROUTINE(0x80040FE0, 4) {
        // Chain if the script is playing.
        if (self->sequence_status() == sequence_status_2) {
            BLOCK(0x80040FF0, 3);
            self->sequence_flags() = chained;
            outcome = go_on;
        } else {
            BLOCK(0x80040FFC, 4);
            self->sequence_flags() = plain;
            self->sequence_status() = SequenceStatus::cleared;
            outcome = halt;
        }
        goto rewind;

        // The same for a marked entry.
        BLOCK(0x8004100C, 4);
        if (self->sequence_status() == sequence_status_2) {
            BLOCK(0x8004101C, 4);
            self->sequence_flags() = marked | chained;
            outcome = go_on;
        } else {
            BLOCK(0x8004102C, 4);
            self->sequence_flags() = marked;
            self->sequence_status() = SequenceStatus::cleared;
            outcome = halt;
        }
        goto rewind;

        // End the script.
        BLOCK(0x8004103C, 5);
        self->sequence_status() = SequenceStatus::finished;
        self->sequence_flags() = SequenceStatus::finished;
        outcome = halt;
        goto finish;

        // Always chain.
        BLOCK(0x80041050, 3);
        mode = chained;
        outcome = go_on;
        goto set_mode;

        // The same for a marked entry.
        BLOCK(0x8004105C, 2);
        mode = marked | chained;
        outcome = go_on;
    set_mode:
        JOIN(0x80041064, 1);
        self->sequence_flags() = mode;
    rewind:
        JOIN(0x80041068, 2);
        self->step_byte() = 0;
        goto finish;

        // Never chain.
        BLOCK(0x80041070, 4);
        self->sequence_flags() = plain;
        self->sequence_status() = SequenceStatus::cleared;
        outcome = halt;
        goto rewind;

        // None of these.
        BLOCK(0x80041080, 1);
        outcome = unknown;
    finish:
        JOIN(0x80041084, 5);
        return frame.ret(outcome);
    }
}

}  // namespace

BODY(resident, func_80040D68, resident_80040D68_body());
BODY(resident, func_80040DE0, resident_80040DE0_body());
BODY(resident, func_80040FE0, end_step());
BODY(resident, func_8007088C, begin_entry_of_second_actor());
