package com.loomwing.mcplugin;

/**
 * A reason found before it is known whether or how it is refused: the {@link Reason}, its English
 * words and its parameters in the order the reason names them.
 */
final class ReasonText {
    final Reason reason;
    final String text;
    final String[] values;

    ReasonText(Reason reason, String text, String... values) {
        this.reason = reason;
        this.text = text;
        this.values = values;
    }
}
