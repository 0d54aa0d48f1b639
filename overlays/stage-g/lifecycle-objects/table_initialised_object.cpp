// An object whose type picks an identifier from one table, and the identifier its size entry from another; once set
// up, it calls resident_800517F8 on each run on which resident_8007778C answers nonzero.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_g_table_initialised_object {
namespace {

constexpr int set_up_argument = 12;
constexpr s32 first_sized_identifier = 11;  // the size table begins with this identifier's entry

/// The size entry of one identifier.
struct IdentifierSize : Record {
    static constexpr u32 size = 4;
    FIELD(u16, first, 0)   // +0x80, and twice it +0x82
    FIELD(u16, second, 2)  // +0x84 and +0x86
};

constexpr Table<s16> type_identifiers{0x80129C20};
constexpr Address identifier_sizes = 0x80129C40;

constexpr Ref<Actor> self{s0};

Answer table_initialised_object() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int lifecycle{v1}, one{s2}, identifiers{s1}, answer_80051B70{v0}, answer_8007778C{v0};
    constexpr Int next{v0}, type{v1}, value{v0};
    constexpr Ref<IdentifierSize> size{v1};

    STORES(0x80117C40, 0x80117C48, 0x80117C4C, 0x80117C50, 0x80117CC8, 0x80117CCC, 0x80117CDC, 0x80117D00, 0x80117D0C,
           0x80117D18, 0x80117D20);
    ROUTINE(0x80117C3C, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        RUN(0x80117C64, 0x80117C90, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x80117C98, 8);
            identifiers = type_identifiers.address;
            CALL(resident_80051B70(self, set_up_argument, type_identifiers[self->type_index()]), 0x80117CB8, 2);
            if (!answer_80051B70) {
                // The type and its identifier are read afresh after the call.
                BLOCK(0x80117CC0, 25);
                next = self->lifecycle_byte();
                type = self->type_index();
                self->kind_active_byte() = one;
                self->flag_29() = 0;
                self->lifecycle_byte() = next + 1;
                size = identifier_sizes + IdentifierSize::size * (type_identifiers[type] - first_sized_identifier);
                value = size->first();
                self->size_value_80() = value;
                value = s16(value) * 2;
                self->size_value_82() = value;
                value = size->second();
                self->size_value_84() = value;
                self->size_value_86() = value;
            }
        }
        WHEN(Life::running) {
            BLOCK(0x80117D24, 2);
            CALL(resident_8007778C(self), 0x80117D2C, 2);
            if (answer_8007778C) {
                BLOCK(0x80117D34, 2);
                CALL(resident_800517F8(self), 0x80117D3C, 2);
            }
        }
        WHEN(Life::ending) {
            BLOCK(0x80117D44, 2);
            CALL(resident_8007A624(self), 0x80117D4C);
        }
        BLOCK(0x80117D4C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_table_initialised_object

BODY(stage_g, func_80117C3C, stage_g_table_initialised_object::table_initialised_object());
