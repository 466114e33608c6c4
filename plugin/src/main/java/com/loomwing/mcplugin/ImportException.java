package com.loomwing.mcplugin;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * An import or a change to the game folder that was refused or failed: why, as a {@link Reason}
 * with its parameters, and in an English message that says more (passed on as is).
 */
class ImportException extends Exception {
    private static final long serialVersionUID = 1L;

    final Reason reason;
    private final String[] values;

    /** The values are the reason's parameters, in the order it names them. */
    ImportException(Reason reason, String message, String... values) {
        super(message);
        this.reason = reason;
        this.values = values;
    }

    ImportException(Reason reason, Throwable cause, String message, String... values) {
        super(message, cause);
        this.reason = reason;
        this.values = values;
    }

    /** The parameters by name, in the reason's order; a value not given is empty. */
    Map<String, Object> params() {
        Map<String, Object> params = new LinkedHashMap<>();
        for (int i = 0; i < reason.params.length; i++) {
            params.put(reason.params[i], i < values.length && values[i] != null ? values[i] : "");
        }
        return params;
    }

    /** The refusal as the app reads it from onError: {"code", "params": {name: value}, "message"}. */
    String toReport() {
        Map<String, Object> report = new LinkedHashMap<>();
        report.put("code", reason.code);
        report.put("params", params());
        report.put("message", getMessage());
        return JsonWriter.write(report);
    }

    /** Adds "code" and "params" beside the English "reason" of an answer. */
    void describeIn(Map<String, Object> answer) {
        answer.put("reason", getMessage());
        answer.put("code", reason.code);
        answer.put("params", params());
    }

    /** Anything else that went wrong, with what it was. */
    static ImportException unexpected(String prefix, Throwable e, String suffix) {
        return new ImportException(Reason.UNEXPECTED, e,
                                   prefix + "unexpected error (" + Messages.oneLine(String.valueOf(e)) + ")" + suffix);
    }
}
