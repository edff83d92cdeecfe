// A host activity class whose methods throw, as a broken host might.
package com.belvia.test;

public final class ThrowingHost {
    public static int calls;

    public static void Show_MoreApps() {
        calls++;
        throw new IllegalStateException("no store on this device");
    }
}
