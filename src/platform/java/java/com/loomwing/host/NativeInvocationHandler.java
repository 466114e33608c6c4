package com.loomwing.host;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Objects;

/**
 * Presents a C++ handler as an implementation of a Java interface. Every interface call reaches
 * the handler, on the calling Java thread, as the method name and its arguments as texts. The
 * C++ side keeps the handler alive until the proxy has been garbage-collected; a Cleaner then
 * releases it (the Cleaner's own thread makes that call). On Android, java.lang.ref.Cleaner needs
 * API level 33; an older target must release handlers another way (e.g. for the process's life).
 */
public final class NativeInvocationHandler implements InvocationHandler {
  private static final Cleaner CLEANER = Cleaner.create();

  private final long handle;
  private final String interfaceName;

  private NativeInvocationHandler(long handle, String interfaceName) {
    this.handle = handle;
    this.interfaceName = interfaceName;
  }

  /** Called from C++: a proxy for {@code iface} whose calls go to the native handler {@code handle}. */
  public static Object create(Class<?> iface, long handle) {
    NativeInvocationHandler handler = new NativeInvocationHandler(handle, iface.getName());
    Object proxy =
        Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface}, handler);
    CLEANER.register(proxy, new Release(handle));
    return proxy;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      return objectMethod(proxy, method, args);
    }
    Class<?> result = method.getReturnType();
    if (result.isPrimitive() && result != void.class) {
      throw new UnsupportedOperationException(
          interfaceName + "." + method.getName() + " returns " + result.getName()
              + "; a native proxy answers only methods returning void or an object (null)");
    }
    invokeNative(handle, method.getName(), texts(args));
    return null;
  }

  // equals, hashCode and toString are the proxy's own: they never reach the handler.
  private Object objectMethod(Object proxy, Method method, Object[] args) {
    switch (method.getName()) {
      case "hashCode":
        return System.identityHashCode(proxy);
      case "equals":
        return proxy == args[0];
      default:
        return "native proxy of " + interfaceName;
    }
  }

  // A null argument arrives as an empty text: the C++ side has texts only.
  private static String[] texts(Object[] args) {
    if (args == null) {
      return new String[0];
    }
    String[] texts = new String[args.length];
    for (int i = 0; i < args.length; i++) {
      texts[i] = Objects.toString(args[i], "");
    }
    return texts;
  }

  private static native void invokeNative(long handle, String method, String[] args);

  private static native void releaseNative(long handle);

  // Holds only the handle: a reference to the proxy here would keep it alive for ever.
  private static final class Release implements Runnable {
    private final long handle;

    Release(long handle) {
      this.handle = handle;
    }

    @Override
    public void run() {
      releaseNative(handle);
    }
  }
}
