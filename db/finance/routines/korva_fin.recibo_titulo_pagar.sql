-- What the payment receipts of payable titles read: the net value of a
-- title and, per payee, its selected titles (selection key 0) told as one
-- text. A date narrows them to those paid on it when any was.

-- korva.formata_cpf(cpf): the digits of a CPF as 000.000.000-00 (left
-- zero-filled to 11); a text without digits stays as it is.
CREATE FUNCTION korva.formata_cpf(cpf text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN d = '' THEN cpf
              ELSE substr(p, 1, 3) || '.' || substr(p, 4, 3) || '.' || substr(p, 7, 3) || '-' || substr(p, 10, 2) END
  FROM (SELECT d, lpad(right(d, 11), 11, '0') AS p
        FROM (SELECT regexp_replace(coalesce(cpf, ''), '[^0-9]', '', 'g') AS d) s) s2
$$;

-- The net value of a title: what its payments paid once it is settled, else
-- what it owes today. An 'S' list reads what the session's payment
-- transactions listed under selection key 99 pay of it instead.
CREATE FUNCTION korva_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric, p_lista_valor_liquidado varchar DEFAULT 'N')
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t korva_fin.titulo_pagar%ROWTYPE;
  v_pago numeric;
BEGIN
  SELECT * INTO t FROM korva_fin.titulo_pagar x WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF coalesce(nullif(p_lista_valor_liquidado, ''), 'N') = 'S' THEN
    RETURN (SELECT coalesce(sum(x.valor_liquido), 0) FROM korva_fin.temp_transacao_titulo_pagar x
             WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar
               AND x.id_transacao_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 99));
  END IF;
  IF t.data_baixa IS NOT NULL THEN
    v_pago := korva_fin.pkg_titulo_pagar__valor_pago(p_sequencial_titulo_pagar);
    RETURN CASE WHEN v_pago > 0 THEN v_pago ELSE coalesce(t.valor_pago, t.valor) END;
  END IF;
  RETURN korva_fin.pkg_titulo_pagar__valor_atualizado(p_sequencial_titulo_pagar, korva.sysdate());
END $$;

-- The payee's selected titles (the customer paid in place of a supplier
-- counts as the payee), those paid on the date when any of them was.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido numeric, p_data timestamp without time zone)
RETURNS SETOF korva_fin.titulo_pagar
LANGUAGE sql STABLE AS $$
  WITH sel AS (
    SELECT t.* FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_favorecido
  ), pagos AS (
    SELECT s.* FROM sel s
     WHERE p_data IS NOT NULL
       AND EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = s.sequencial_titulo_pagar
                      AND date_trunc('day', p.data) = date_trunc('day', p_data))
  )
  SELECT * FROM pagos
  UNION ALL
  SELECT * FROM sel WHERE NOT EXISTS (SELECT 1 FROM pagos)
$$;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_numero_titulo(p_favorecido numeric, p_data timestamp without time zone)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo)
    FROM korva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido, p_data) t
$$;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_data_emissao(p_favorecido numeric, p_data timestamp without time zone)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ' ORDER BY t.numero_titulo)
    FROM korva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido, p_data) t
$$;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_data_vencimento(p_favorecido numeric, p_data timestamp without time zone)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ' ORDER BY t.numero_titulo)
    FROM korva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido, p_data) t
$$;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(p_favorecido numeric, p_data timestamp without time zone)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(o, ' / ' ORDER BY o)
    FROM (SELECT DISTINCT nullif(trim(t.observacao), '') o
            FROM korva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido, p_data) t) x
   WHERE o IS NOT NULL
$$;
