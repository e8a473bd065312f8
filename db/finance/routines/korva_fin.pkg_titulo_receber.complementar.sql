-- Complementary ('C') and substitute ('S') titles of a boleto: a new open
-- title made from the model with the number, accounting account, collection
-- species, bank, account and due date given, worth the model's open value
-- ('VA') or its value updated to today ('VT'), recorded as a conversion of
-- origin 'B' (the model as origin, the new title as destination). The model
-- stays as it is. Runs with the owner's rights (users only read conversions),
-- for titles of the companies the session's user may work in.
CREATE FUNCTION korva_fin.pkg_titulo_receber__gera_titulo_complementar(
  p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil numeric,
  p_especie_cobranca numeric, p_banco numeric, p_conta_corrente numeric,
  p_data_vencimento timestamp without time zone, p_origem_processo varchar, p_tipo_valor varchar) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_modelo    korva_fin.titulo_receber%ROWTYPE;
  v_novo      numeric;
  v_conversao numeric;
  v_valor     numeric;
  v_hoje      timestamp(0) without time zone := pg_catalog.date_trunc('day', korva.sysdate());
BEGIN
  SELECT * INTO v_modelo FROM korva_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título receber % inexistente', p_sequencial_titulo_receber USING ERRCODE = 'P0002';
  END IF;
  IF korva.permissao_empresa(v_modelo.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa % do título %', upper(session_user),
                    coalesce(v_modelo.codigo_empresa::text, '(nenhuma)'), p_sequencial_titulo_receber
      USING ERRCODE = '42501';
  END IF;
  IF coalesce(p_origem_processo, '') NOT IN ('C', 'S') OR coalesce(p_tipo_valor, '') NOT IN ('VA', 'VT') THEN
    RAISE EXCEPTION 'Origem % ou tipo de valor % inválido', p_origem_processo, p_tipo_valor USING ERRCODE = '22023';
  END IF;
  IF nullif(pg_catalog.btrim(p_numero_titulo), '') IS NULL OR p_data_vencimento IS NULL THEN
    RAISE EXCEPTION 'Número e vencimento do título são obrigatórios' USING ERRCODE = '23502';
  END IF;
  v_valor := CASE p_tipo_valor
               WHEN 'VT' THEN korva_fin.pkg_titulo_receber__valor_atualizado(v_modelo.sequencial_titulo_receber, v_hoje)
               ELSE korva_fin.pkg_titulo_receber__valor_aberto(v_modelo.sequencial_titulo_receber, v_hoje) END;
  IF coalesce(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título % não tem valor em aberto', p_sequencial_titulo_receber USING ERRCODE = '22023';
  END IF;
  v_novo := pg_catalog.nextval('korva_fin.sq_titulo_receber');
  INSERT INTO korva_fin.titulo_receber (
    sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_cliente_emitente,
    codigo_representante, sequencial_especie_titulo, codigo_especie, numero_titulo, data_emissao,
    data_vencimento, data_vencimento_original, valor, valor_recebido, codigo_indice, codigo_empenho,
    codigo_objeto_custo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, multa, mora_diaria,
    desconto, abatimento, origem, situacao, situacao_aprovacao, sequencial_nota_saida, sequencial_romaneio,
    sequencial_titulo_anterior, observacao, usuario_criacao, data_criacao)
  VALUES (
    v_novo, v_modelo.codigo_empresa, v_modelo.codigo_empresa_local, v_modelo.codigo_cliente,
    v_modelo.codigo_cliente_emitente, v_modelo.codigo_representante, v_modelo.sequencial_especie_titulo,
    v_modelo.codigo_especie, pg_catalog.btrim(p_numero_titulo), v_hoje, p_data_vencimento, p_data_vencimento,
    pg_catalog.round(v_valor, 2), 0, v_modelo.codigo_indice, p_conta_contabil, v_modelo.codigo_objeto_custo,
    p_especie_cobranca, p_banco, nullif(p_conta_corrente, 0), v_modelo.multa, v_modelo.mora_diaria, 0, 0,
    v_modelo.origem, v_modelo.situacao, v_modelo.situacao_aprovacao, v_modelo.sequencial_nota_saida,
    v_modelo.sequencial_romaneio, v_modelo.sequencial_titulo_receber,
    CASE p_origem_processo WHEN 'C' THEN 'Boleto complementar do título ' ELSE 'Boleto substituto do título ' END
      || v_modelo.numero_titulo,
    upper(session_user), korva.sysdate());
  -- The new title belongs to the model's orders and invoices.
  INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                       sequencial_pedido, sequencial_nota_saida)
  SELECT pg_catalog.nextval('korva_fin.sq_relacionamento_titulo_receber'), v_novo, r.sequencial_pedido,
         r.sequencial_nota_saida
    FROM korva_fin.relacionamento_titulo_receber r
   WHERE r.sequencial_titulo_receber = v_modelo.sequencial_titulo_receber;
  v_conversao := pg_catalog.nextval('korva_fin.sq_conversao_receber');
  INSERT INTO korva_fin.conversao_receber (sequencial_conversao, codigo_empresa, data)
  VALUES (v_conversao, v_modelo.codigo_empresa, korva.sysdate());
  INSERT INTO korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao,
                                                sequencial_titulo_origem, sequencial_titulo_destino, valor, origem)
  VALUES (pg_catalog.nextval('korva_fin.sq_item_conversao_receber'), v_conversao, v_modelo.sequencial_titulo_receber,
          NULL, pg_catalog.round(v_valor, 2), 'B'),
         (pg_catalog.nextval('korva_fin.sq_item_conversao_receber'), v_conversao, NULL, v_novo,
          pg_catalog.round(v_valor, 2), 'B');
  RETURN v_novo;
END;
$$;

-- Undoes the complementary or substitute titles of a model: each is removed
-- with its conversion, unless a boleto of it is stored or something of it was
-- received. The new title's row lock is taken first, so a boleto another
-- session is storing is waited for and seen, never deleted with its title.
CREATE FUNCTION korva_fin.pkg_titulo_receber__exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
  v_item    record;
BEGIN
  SELECT codigo_empresa INTO v_empresa FROM korva_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF korva.permissao_empresa(v_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa % do título %', upper(session_user),
                    coalesce(v_empresa::text, '(nenhuma)'), p_sequencial_titulo_receber
      USING ERRCODE = '42501';
  END IF;
  FOR v_item IN
    SELECT d.sequencial_conversao, d.sequencial_titulo_destino
      FROM korva_fin.item_conversao_receber o
      JOIN korva_fin.item_conversao_receber d ON d.sequencial_conversao = o.sequencial_conversao
     WHERE o.sequencial_titulo_origem = p_sequencial_titulo_receber AND o.origem = 'B'
       AND d.sequencial_titulo_destino IS NOT NULL AND d.origem = 'B'
     ORDER BY d.sequencial_titulo_destino
  LOOP
    PERFORM 1 FROM korva_fin.titulo_receber
      WHERE sequencial_titulo_receber = v_item.sequencial_titulo_destino FOR UPDATE;
    IF EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto b
                WHERE b.sequencial_titulo_receber = v_item.sequencial_titulo_destino)
       OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber t
                   WHERE t.sequencial_titulo_receber = v_item.sequencial_titulo_destino
                     AND (coalesce(t.valor_recebido, 0) <> 0 OR t.data_baixa IS NOT NULL)) THEN
      RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!' USING ERRCODE = 'P0001';
    END IF;
    DELETE FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = v_item.sequencial_conversao;
    DELETE FROM korva_fin.conversao_receber WHERE sequencial_conversao = v_item.sequencial_conversao;
    DELETE FROM korva_fin.relacionamento_titulo_receber
     WHERE sequencial_titulo_receber = v_item.sequencial_titulo_destino;
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = v_item.sequencial_titulo_destino;
  END LOOP;
END;
$$;
