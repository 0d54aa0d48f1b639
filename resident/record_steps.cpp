// Record step routines: a record's signed value taken down step by step, and a signed word moved toward zero.
#include "game/game.h"

namespace {

struct RecordA : Record {
    FIELD(u8, byte_00, 0x00)
    FIELD(u8, byte_02, 0x02)  // compared with a2: it chooses the threshold
    FIELD(u8, counter, 0x06)
    FIELD(u8, byte_07, 0x07)
    FIELD(u8, state_byte, 0x2B)
    FIELD(s16, countdown, 0x42)
    FIELD(s16, signed_value, 0x44)
    FIELD(u8, byte_46, 0x46)  // its bits 1-2 choose record B's new +0x0A
};

struct RecordB : Record {
    FIELD(u16, halfword_0A, 0x0A)
    FIELD(u16, amount, 0x16)  // taken from record A's signed value every step
};

/// Values of bits 1-2 of record A's +0x46.
enum BitsOf46 { k_2 = 2, k_3 = 3 };
constexpr int finished_state = 2;  // in the state byte
constexpr int threshold_70 = 70, halfword_0A_step = 128, word_step = 8;
constexpr int value_C00 = 0xC00, value_980 = 0x980, value_700 = 0x700;
constexpr Address jump_8006B220 = resident_8006B220.address;

constexpr Ref<RecordA> record_a{a0};
constexpr Ref<RecordB> record_b{a1};

s16 take_amount() {
    const s16 value = record_a->signed_value();
    return record_a->signed_value() = value - record_b->amount();
}

/// Finishes once the value falls below its threshold or the state byte is set. Answers the new counter then, and 0
/// until then.
Answer value_step() {
    constexpr Int compared_value{a2}, value_for_byte_00{a3}, result{v0};

    ROUTINE(0x8006A2F8, 4) {
        if (record_a->byte_02() == compared_value) {
            BLOCK(0x8006A308, 8);
            if (take_amount() < 0) goto finish;
            BLOCK(0x8006A328, 2);
        } else {
            BLOCK(0x8006A330, 10);
            if (take_amount() < threshold_70) goto finish;
        }
        BLOCK(0x8006A358, 4);
        result = 0;
        if (record_a->state_byte()) {
        finish:
            BLOCK(0x8006A368, 5);
            result = record_a->counter() + 1;
            record_a->signed_value() = 0;
            record_a->byte_00() = value_for_byte_00;
            record_a->counter() = result;
        }
        JOIN(0x8006A37C, 2);
        return ret();
    }
}

/// Counts +0x42 down while the state byte equals a2, and clears the state byte and reloads the countdown at 0.
Answer count_down_42() {
    constexpr Int state_value{a2}, reload_value{a3};

    SECTION(0x8006B2D8) {
        if (record_a->state_byte() != state_value) return done();
        BLOCK(0x8006B2D8, 7);
        if (--record_a->countdown() == 0) {
            BLOCK(0x8006B2F4, 2);
            record_a->state_byte() = 0;
            record_a->countdown() = reload_value;
        }
        return done();
    }
}

/// Takes the value down with a countdown, until the value turns negative or the state byte reaches 2. Answers the
/// value stored in record B's +0x0A then.
Answer countdown_step() {
    constexpr Int k{v1}, value{v0};

    ROUTINE(0x8006B2A4, 13) {
        take_amount();
        record_b->halfword_0A() -= halfword_0A_step;
        RUN(0x8006B2D8, 0x8006B2F4, count_down_42());
        JOIN(0x8006B2FC, 4);
        IF (record_a->signed_value() >= 0, AND(0x8006B30C, 5, record_a->state_byte() < finished_state)) {
            v0 = finished_state;
            return leave(jump_8006B220);
        }
        BLOCK(0x8006B320, 12);
        record_a->state_byte() = finished_state;
        record_a->signed_value() = 0;
        record_a->byte_07() = 0;
        ++record_a->counter();
        k = record_a->byte_46() >> 1 & 3;
        PASS(0x8006B350, 2, k != k_2);
        PASS(0x8006B358, 2, k > k_2);
        PASS(0x8006B360, 2, k > k_3);
        SELECT(k)
        WHEN(k_2) {
            BLOCK(0x8006B368, 2);
            value = value_980;
        }
        WHEN(k_3) {
            BLOCK(0x8006B370, 2);
            value = value_700;
        }
        else {
            BLOCK(0x8006B378, 3);
            return ret(record_b->halfword_0A() = value_C00);
        }
        BLOCK(0x8006B384, 2);
        record_b->halfword_0A() = value;
        return ret();
    }
}

struct WordRecord : Record {
    FIELD(s32, word_34, 0x34)
};

/// Moves the signed word by 8 toward zero, stopping at zero. Answers the moved word before any clamping.
Answer word_toward_zero() {
    constexpr Ref<WordRecord> record{a0};
    constexpr Int word{v0};

    ROUTINE(0x8006E0B4, 4) {
        word = record->word_34();
        if (word > 0) {
            BLOCK(0x8006E0C4, 3);
            record->word_34() = word -= word_step;
            if (word <= 0) {
                BLOCK(0x8006E0D0, 2);
                record->word_34() = 0;
                return ret();
            }
        } else {
            BLOCK(0x8006E0D8, 3);
            record->word_34() = word += word_step;
            if (word >= 0) {
                BLOCK(0x8006E0E4, 1);
                record->word_34() = 0;
            }
        }
        JOIN(0x8006E0E8, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8006A2F8, value_step());
BODY(resident, func_8006B2A4, countdown_step());
BODY(resident, func_8006E0B4, word_toward_zero());
