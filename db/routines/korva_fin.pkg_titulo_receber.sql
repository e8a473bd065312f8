-- The receivable title number: the base number, the separator and the parcel
-- written with the format (a number format of to_char; none: the plain
-- integer). An empty separator or format takes the company's own, from
-- korva_fin.parametros. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_receber__formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
  p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_separador varchar := nullif(p_separador, '');
  v_formato   varchar := nullif(p_formato, '');
  v_separador_empresa varchar;
  v_formato_empresa   varchar;
BEGIN
  SELECT p.separador_sufixo_parcela, p.formato_sufixo_parcela
    INTO v_separador_empresa, v_formato_empresa
    FROM korva_fin.parametros p
   WHERE p.codigo_empresa = p_codigo_empresa;
  v_separador := coalesce(v_separador, v_separador_empresa);
  v_formato := coalesce(v_formato, v_formato_empresa);
  RETURN concat(p_numero_titulo, v_separador,
                CASE WHEN v_formato IS NULL THEN pg_catalog.trunc(p_parcela)::text
                     ELSE pg_catalog.btrim(pg_catalog.to_char(p_parcela, v_formato)) END);
END $$;

-- The title's nosso número: a number the title has is kept; otherwise the
-- next one of the counter of the bank (TIPO_NUMERACAO_BOLETO 'B', also when
-- empty) or of the account ('C'), taken under the counter's row lock, written
-- zero-padded to 11 digits into NUMERO_TITULO_BANCO. The counter is the one
-- the range check reads: the correspondent bank and account when the title
-- has them. The counters are written only here, with the owner's rights
-- (users have no right on them), so no user can set one back and repeat a
-- number; it numbers only titles of the companies the session's user may
-- work in; a number another title of the bank and account holds is refused.
CREATE FUNCTION korva_fin.pkg_titulo_receber__geranossonumero(p_sequencial_titulo_receber numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_titulo korva_fin.titulo_receber%ROWTYPE;
  v_banco  numeric;
  v_conta  numeric;
  v_tipo   varchar;
  v_numero numeric;
BEGIN
  SELECT * INTO v_titulo FROM korva_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  -- '.' stands for a title still to be numbered (the web service's titles).
  IF NOT FOUND OR nullif(nullif(pg_catalog.btrim(v_titulo.numero_titulo_banco), ''), '.') IS NOT NULL THEN
    RETURN;
  END IF;
  IF korva.permissao_empresa(v_titulo.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa % do título %', upper(session_user),
                    coalesce(v_titulo.codigo_empresa::text, '(nenhuma)'), p_sequencial_titulo_receber
      USING ERRCODE = '42501';
  END IF;
  v_banco := coalesce(v_titulo.banco_correspondente, v_titulo.codigo_banco);
  SELECT coalesce(v_titulo.seq_conta_correspondente, v_titulo.sequencial_conta_corrente, b.sequencial_conta_corrente),
         coalesce(nullif(b.tipo_numeracao_boleto, ''), 'B')
    INTO v_conta, v_tipo
    FROM korva_fin.banco b WHERE b.codigo_banco = v_banco;
  IF v_tipo = 'C' THEN
    SELECT coalesce(c.numero_boleto, 0) + 1 INTO v_numero
      FROM korva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = v_conta FOR UPDATE;
    UPDATE korva_fin.conta_corrente SET numero_boleto = v_numero WHERE sequencial_conta_corrente = v_conta;
  ELSE
    SELECT coalesce(b.numero_boleto, 0) + 1 INTO v_numero
      FROM korva_fin.banco b WHERE b.codigo_banco = v_banco FOR UPDATE;
    UPDATE korva_fin.banco SET numero_boleto = v_numero WHERE codigo_banco = v_banco;
  END IF;
  IF v_numero IS NULL THEN
    RAISE EXCEPTION 'Banco % sem contador de nosso número para o título %', v_banco, p_sequencial_titulo_receber;
  END IF;
  BEGIN
    UPDATE korva_fin.titulo_receber
       SET numero_titulo_banco = pg_catalog.lpad(v_numero::text, 11, '0')
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  EXCEPTION WHEN unique_violation THEN
    RAISE EXCEPTION USING ERRCODE = 'unique_violation',
      MESSAGE = format('O nosso número %s já é de outro título do banco %s nesta conta.',
                       pg_catalog.lpad(v_numero::text, 11, '0'), v_banco);
  END;
END $$;

-- What was settled of a title up to a day (its receipts by bank, by cheque and
-- by invoice, net); a title settled on its own row without any receipt
-- counts its received value. The index is the caller's currency of the
-- title, which the receipts are already kept in.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_liquidado(p_sequencial_titulo_receber numeric,
                                                              p_data timestamp without time zone,
                                                              p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  WITH r AS (
    SELECT x.valor_liquido FROM korva_fin.recebimento_titulo x
     WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber
       AND (x.data IS NULL OR x.data <= p_data)
    UNION ALL
    SELECT x.valor_liquido FROM korva_fin.recebimento_titulo_cheque x
     WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber
       AND (x.data IS NULL OR x.data <= p_data)
    UNION ALL
    SELECT x.valor_liquido FROM korva_fin.recebimento_fatura x
     WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber
       AND (x.data IS NULL OR x.data <= p_data))
  SELECT CASE WHEN EXISTS (SELECT 1 FROM r) THEN (SELECT pg_catalog.round(coalesce(sum(valor_liquido), 0), 2) FROM r)
              ELSE (SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data
                                THEN coalesce(t.valor_recebido, 0) ELSE 0 END
                      FROM korva_fin.titulo_receber t
                     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber) END
$$;

-- What instructions cancelled of a title's value (its rebates).
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_cancelado(p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(t.abatimento, 0) FROM korva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The transaction code of a settlement of the title by a settlement type's
-- TIPO: the one of the title's company, else the one of every company.
CREATE FUNCTION korva_fin.pkg_titulo_receber__codigo_transacao(p_sequencial_titulo_receber numeric,
                                                               p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT x.id_transacao_liquidacao
    FROM korva_fin.transacao_tipo_baixa x
    LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = p_sequencial_titulo_receber
   WHERE x.tipo = p_tipo AND (x.codigo_empresa IS NULL OR x.codigo_empresa = t.codigo_empresa)
   ORDER BY x.codigo_empresa NULLS LAST
   LIMIT 1
$$;

-- The open value of a title on a day: its value less what was settled of it
-- up to that day.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric,
                                                           p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(t.valor, 0)
         - korva_fin.pkg_titulo_receber__valor_liquidado(t.sequencial_titulo_receber, p_data, t.codigo_indice)
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The value updated to a day: the open value, and past the due date the
-- title's fine (MULTA %) and daily interest (MORA_DIARIA) for each day late;
-- a title settled whole owes nothing more. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber numeric,
                                                               p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.round(
           korva_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, p_data)
           + CASE WHEN pg_catalog.date_trunc('day', p_data) > t.data_vencimento
                       AND korva_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, p_data) > 0
                  THEN coalesce(t.valor * t.multa / 100, 0)
                       + coalesce(t.mora_diaria, 0) * (pg_catalog.date_trunc('day', p_data)::pg_catalog.date - t.data_vencimento::pg_catalog.date)
                  ELSE 0 END, 2)
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
