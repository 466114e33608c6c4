package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.junit.Test;

public class JsonReaderTest {
    private static Map<String, Object> object(Object... keysAndValues) {
        Map<String, Object> map = new LinkedHashMap<>();
        for (int i = 0; i < keysAndValues.length; i += 2) {
            map.put((String) keysAndValues[i], keysAndValues[i + 1]);
        }
        return map;
    }

    @Test
    public void readsEveryKindOfValue() throws JsonException {
        Object[][] cases = {
            {"{}", object()},
            {"[]", List.of()},
            {" [1, -2, 0, 3.5, 1e3, -0.25E-1] ", Arrays.asList(1L, -2L, 0L, 3.5, 1000.0, -0.025)},
            {"\"a\\\"b\\\\c\\/d\\n\\t\\u00e9\\ud83d\\ude00\"", "a\"b\\c/d\n\té\ud83d\ude00"},
            {"[true, false, null]", Arrays.asList(true, false, null)},
            {"{\"a\": {\"b\": [1]}, \"c\": \"d\"}", object("a", object("b", List.of(1L)), "c", "d")},
            {"{\"a\": 1, \"a\": 2}", object("a", 2L)},
            {"99999999999999999999", 1.0e20},
        };
        for (Object[] c : cases) {
            assertEquals((String) c[0], c[1], JsonReader.parse((String) c[0]));
        }
    }

    @Test
    public void acceptsCommentsAndByteOrderMarkAsRealManifestsHaveThem() throws JsonException {
        String text = "\uFEFF// header comment\n{ /* block\n comment */ \"a\": 1, // trailing\n \"b\": [2 /* in */]\n}";
        assertEquals(object("a", 1L, "b", List.of(2L)), JsonReader.parse(text));
    }

    @Test
    public void refusesWhatIsNotStrictJsonWithThePlace() {
        String[][] cases = {
            {"", "unexpected end of text at line 1, column 1"},
            {"{\"a\": 1,}", "expected a key in double quotes at line 1, column 9"},
            {"[1, 2,]", "unexpected character ']'"},
            {"{'a': 1}", "expected a key in double quotes"},
            {"{\"a\" 1}", "expected ':'"},
            {"{\"a\": 1", "unexpected end of text, expected ',' or '}'"},
            {"{\"a\": 1 \"b\": 2}", "expected ',' or '}' at line 1, column 9"},
            {"[01]", "expected ',' or ']' at line 1, column 3"},
            {"[1.]", "expected a digit after the decimal point"},
            {"[-]", "expected a digit"},
            {"\"abc", "unterminated string"},
            {"\"a\nb\"", "control character in a string at line 1, column 3"},
            {"\"\\x\"", "unknown escape '\\x'"},
            {"\"\\u12g4\"", "bad hex digit"},
            {"tru", "unexpected word"},
            {"{} {}", "unexpected text after the end of the document"},
            {"/* open", "unterminated comment"},
            {"{\n  \"a\": nope\n}", "unexpected word at line 2, column 8"},
            {"[".repeat(100), "nested more than 64 levels deep"},
        };
        for (String[] c : cases) {
            try {
                JsonReader.parse(c[0]);
                fail("accepted: " + c[0]);
            } catch (JsonException e) {
                assertTrue("for " + c[0] + ": " + e.getMessage(), e.getMessage().contains(c[1]));
            }
        }
    }
}
