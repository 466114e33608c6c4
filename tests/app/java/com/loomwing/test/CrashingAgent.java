package com.loomwing.test;

import java.lang.reflect.Field;

/** A Java agent that crashes the VM while it starts, as a fault of the VM itself would. */
public final class CrashingAgent {
  private CrashingAgent() {}

  public static void premain(String arguments) throws ReflectiveOperationException {
    Field field = Class.forName("sun.misc.Unsafe").getDeclaredField("theUnsafe");
    field.setAccessible(true);
    Object unsafe = field.get(null);
    unsafe.getClass().getMethod("putAddress", long.class, long.class).invoke(unsafe, 0L, 0L);
  }
}
