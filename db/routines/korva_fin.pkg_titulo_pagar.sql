-- 1 when the short due date of the payable title is released for the user
-- (a row of korva_fin.liberacao_vencimento_pagar for that title, user and
-- day), else 0. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
  p_usuario_liberado varchar, p_data_vencimento timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM korva_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND upper(l.usuario_liberado) = upper(btrim(p_usuario_liberado))
              AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_vencimento))
         THEN 1 ELSE 0 END::numeric
$$;
