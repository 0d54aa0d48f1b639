// The scan of the primary chain on behalf of a record X: the class test, by the class value of a record's kind, or
// the plain test through resident_8002300C. Answers 1 after a plain-test hit, 0 after a class-2 hit or none.
#include "game/progress.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/chain-contacts/chain_contacts.h"

namespace stage_e_chain_contacts {
namespace {

constexpr Table<u32> class_jump_table{0x801094D8};
constexpr int last_classed_kind = 10;
constexpr u8 class_test_marker = 0x82;  // in +3: the record takes the class test
constexpr u8 class_test_limit = 7;      // of progress_800BF9F5: the class test runs while it is at most this
constexpr u8 class_test_bit = 0x08;     // in +0x46: the class test needs it set
constexpr s32 class_bit_0x08 = 0x08;    // ORed into the class of a record whose +0x5E is nonzero
constexpr s32 hit_class = 2;            // of the low four bits: the class that hits
constexpr s32 value_0x64 = 0x64;        // added to X's +0x80
constexpr s32 hit_80031470_a0 = 2, hit_80074590_a0 = 0xE;
constexpr u8 state_3 = 3;
constexpr u8 hit_mark = 2;  // what a class-2 hit writes into +0 and +0x2B of the chain record and +0 of X

constexpr Ref<ChainRecord> chain{s0};
constexpr Ref<Actor> record_x{s1};  // the record X that the scan runs for
constexpr Int answer{v0}, kind{v1}, cls{a0};

bool takes_class_test(Ptr<ChainRecord> record) { return record->byte_03() == class_test_marker; }

Answer scan_chain() {
    constexpr Frame frame{40, 16, s0, s1, ra, s3, s2};

    ROUTINE(0x8010FB64, 10) {
        frame.open();
        chain = primary_object_ptr;
        record_x = a0;
        if (!chain) goto none;
        BLOCK(0x8010FB8C, 4);
        s3 = area_number.address, s2 = chain_kind_classes;
        do {
            JOIN(0x8010FB9C, 5);
            if (!(chain->flags() & ActorFlag::bit_0x01)) goto plain;
            BLOCK(0x8010FBB0, 4);
            if (!takes_class_test(chain)) goto plain;
            BLOCK(0x8010FBC0, 5);
            if (progress_800BF9F5 > class_test_limit) goto plain;
            BLOCK(0x8010FBD4, 4);
            if (chain->contact_mark()) goto plain;
            BLOCK(0x8010FBE4, 5);
            if (!(chain->byte_46() & class_test_bit)) goto plain;
            BLOCK(0x8010FBF8, 2);
            CALL(resident_80022F04(chain, record_x), 0x8010FC00, 2);
            if (!answer) goto next_record;
            BLOCK(0x8010FC08, 7);
            cls = chain_kind_classes[kind = chain->kind()];
            if (u32(kind) > last_classed_kind) goto at_0x8010FC50;
            BLOCK(0x8010FC24, 7);
            JUMP(class_jump_table[kind])
            CASE(0x8010FC40, 2) {
                cls = cls | 2;
                goto classed;
            }
            CASE(0x8010FC48, 2) {
                cls = cls | 1;
                goto classed;
            }
            CASE(0x8010FC50, 2) {
                cls = 0;
                goto classed;
            }
            CASE(0x8010FC58, 2) {
                cls = cls | 3;
                goto classed;
            }
            CASE(0x8010FC60, 2) {
                cls = cls | 4;
                goto classed;
            }
            CASE(0x8010FC68, 1) {
                cls = cls | 5;
            }
            END_JUMP
        classed:
            JOIN(0x8010FC6C, 4);
            if (chain->byte_5E()) {
                BLOCK(0x8010FC7C, 2);
                cls = cls | class_bit_0x08;
            }
            JOIN(0x8010FC84, 3);
            if ((cls & 0x0F) != hit_class) goto next_record;
            BLOCK(0x8010FC90, 13);
            chain->main_state() = state_3;
            chain->flags() = hit_mark;
            chain->contact_mark() = hit_mark;
            record_x->flags() = hit_mark;
            record_x->main_state() = 2;
            record_x->state() = 1;
            record_x->sub_state() = 0;
            CALL(resident_80031470(hit_80031470_a0, chain->position(), 0, chain + 0x68), 0x8010FCC4, 4);
            CALL(resident_80074590(hit_80074590_a0, 0, 0), 0x8010FCD4, 2);
            v0 = 0;
            goto out;
        plain:
            BLOCK(0x8010FCDC, 4);
            if (chain->flags() != ActorFlag::bit_0x01) goto next_record;
            BLOCK(0x8010FCEC, 4);
            if (chain->contact_mark()) goto next_record;
            BLOCK(0x8010FCFC, 4);
            CALL(resident_8002300C(chain, record_x, record_x->reach() + value_0x64), 0x8010FD0C, 2);
            if (!answer) goto next_record;
            BLOCK(0x8010FD14, 4);
            CALL(resident_8001E860(chain, record_x, 0, 0), 0x8010FD24, 2);
            v0 = 1;
            goto out;
        next_record:
            BLOCK(0x8010FD2C, 4);
        } while ((chain = chain->next()));
    none:
        BLOCK(0x8010FD3C, 1);
        v0 = 0;
    out:
        JOIN(0x8010FD40, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_chain_contacts

BODY(stage_e, func_8010FB64, stage_e_chain_contacts::scan_chain());
