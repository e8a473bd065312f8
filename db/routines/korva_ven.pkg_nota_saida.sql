-- korva_ven.pkg_nota_saida__data_faturamento(empresa): the company's invoicing date, the server's day.
CREATE FUNCTION korva_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric) RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT date_trunc('day', korva.sysdate())::timestamp(0)
$$;
