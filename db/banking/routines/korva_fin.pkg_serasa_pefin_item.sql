-- The temporary title a credit-bureau item's boleto is printed through: an
-- open title of the item's own company, dates, value, numbers and collection
-- species, for the client, bank and account of the item's reported title.
-- Its key goes into the item's SEQUENCIAL_TITULO_GERADO; one left by an
-- earlier run is removed first. The caller removes it once printed.
CREATE FUNCTION korva_fin.pkg_serasa_pefin_item__gera_boleto_pefin(p_id_serasa_pefin_item numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_item   korva_fin.serasa_pefin_item%ROWTYPE;
  v_modelo korva_fin.titulo_receber%ROWTYPE;
  v_novo   numeric;
BEGIN
  SELECT * INTO v_item FROM korva_fin.serasa_pefin_item
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND OR coalesce(v_item.indicador_tipo_comunicado, '') <> 'B' THEN
    RAISE EXCEPTION 'Item % do Serasa/PEFIN inexistente ou sem boleto', p_id_serasa_pefin_item USING ERRCODE = 'P0002';
  END IF;
  SELECT t.* INTO v_modelo
    FROM korva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = coalesce(
           v_item.sequencial_titulo_receber,
           (SELECT min(d.sequencial_titulo_receber) FROM korva_fin.serasa_pefin_item_documento d
             WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item));
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item % do Serasa/PEFIN sem título', p_id_serasa_pefin_item USING ERRCODE = 'P0002';
  END IF;
  IF v_item.valor_boleto IS NULL OR v_item.valor_boleto <= 0 OR v_item.data_vencimento IS NULL THEN
    RAISE EXCEPTION 'Item % do Serasa/PEFIN sem valor ou vencimento do boleto', p_id_serasa_pefin_item
      USING ERRCODE = '23502';
  END IF;
  IF v_item.sequencial_titulo_gerado IS NOT NULL THEN
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = v_item.sequencial_titulo_gerado;
  END IF;
  v_novo := nextval('korva_fin.sq_titulo_receber');
  INSERT INTO korva_fin.titulo_receber (
    sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_cliente_emitente,
    codigo_representante, sequencial_especie_titulo, codigo_especie, numero_titulo, numero_titulo_banco,
    data_emissao, data_vencimento, data_vencimento_original, valor, valor_recebido, codigo_indice, codigo_empenho,
    id_especie_cobranca, codigo_banco, sequencial_conta_corrente, multa, mora_diaria, desconto, abatimento,
    origem, situacao, situacao_aprovacao, observacao, usuario_criacao, data_criacao)
  VALUES (
    v_novo, coalesce(v_item.codigo_empresa, v_modelo.codigo_empresa), v_modelo.codigo_empresa_local,
    v_modelo.codigo_cliente, v_modelo.codigo_cliente_emitente, v_modelo.codigo_representante,
    v_modelo.sequencial_especie_titulo, v_modelo.codigo_especie, coalesce(v_item.numero_titulo, v_modelo.numero_titulo),
    v_item.numero_titulo_banco, coalesce(v_item.data_emissao, date_trunc('day', korva.sysdate())),
    v_item.data_vencimento, v_item.data_vencimento, round(v_item.valor_boleto, 2), 0, v_modelo.codigo_indice,
    v_modelo.codigo_empenho, coalesce(v_item.id_especie_cobranca, v_modelo.id_especie_cobranca),
    v_modelo.codigo_banco, v_modelo.sequencial_conta_corrente, 0, 0, 0, 0, v_modelo.origem, v_modelo.situacao,
    v_modelo.situacao_aprovacao, 'Boleto Serasa/PEFIN do item ' || p_id_serasa_pefin_item,
    upper(session_user), korva.sysdate());
  UPDATE korva_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_novo
   WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_novo;
END;
$$;
