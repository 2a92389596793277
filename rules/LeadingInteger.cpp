/*
 * Reads a leading number in one pass, keeping a capped value and a modulo 2^32 value side by side.
 */
#include "rules/LeadingInteger.h"

#include <algorithm>

LeadingInteger ScanLeadingInteger(std::string_view text, LeadingSign sign) {
    LeadingInteger n;
    size_t i = 0;
    if (sign == LeadingSign::Allowed) {
        while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
            ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            n.negative = text[i++] == '-';
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint32_t digit = static_cast<uint32_t>(text[i] - '0');
        n.hasDigits = true;
        n.wrapped = n.wrapped * 10u + digit;
        // Capping at 2^40 on every digit keeps the next multiplication by 10 well inside 64 bits,
        // however long the text is.
        n.magnitude = std::min(LeadingInteger::kSaturation, n.magnitude * 10 + digit);
    }
    return n;
}
