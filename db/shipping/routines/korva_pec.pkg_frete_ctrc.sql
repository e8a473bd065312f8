-- ---- Freight bills: the documents of a bill, cancellation and CT-e numbers ----

-- The company's next CT-e number; the counter row is locked until the
-- caller's transaction ends, and starts after the company's highest bill.
CREATE FUNCTION korva_mat.gerar_numero_cte(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_numero numeric;
BEGIN
  INSERT INTO korva_mat.numero_cte AS n (codigo_empresa, ultimo_numero)
  VALUES (p_codigo_empresa,
          (SELECT coalesce(max(f.numero_ctrc), 0) + 1 FROM korva_pec.frete_ctrc f
            WHERE f.codigo_empresa = p_codigo_empresa))
  ON CONFLICT (codigo_empresa) DO UPDATE SET ultimo_numero = n.ultimo_numero + 1
  RETURNING ultimo_numero INTO v_numero;
  RETURN v_numero;
END;
$$;

-- Makes a pending bill's documents: with a payable account (p_empenho_pagar
-- not 0) an inbound freight invoice of the freight-title supplier and, titles
-- configured, its payable title; with a collection species an outbound
-- freight invoice and the payer's receivable title. The bill stays locked
-- until the caller's commit; 1 when documents were made, 0 when another
-- session already made them or the bill is not pending (it is left as it is).
CREATE FUNCTION korva_pec.pkg_frete_ctrc__gera_nota(
  p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao varchar,
  p_vencimento_pagar timestamp without time zone, p_objeto_custo_receber numeric,
  p_especie_cobranca_receber varchar, p_vencimento_receber timestamp without time zone,
  p_observacao_receber varchar, p_empenho_receber varchar, p_empenho_pagar numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  f korva_pec.frete_ctrc%ROWTYPE;
  v_par korva_ven.parametros%ROWTYPE;
  v_fornecedor numeric;
  v_entidade numeric;
  v_cliente numeric;
  v_indice numeric;
  v_titulos boolean;
  v_especie numeric;
  v_nota_entrada numeric;
  v_nota_saida numeric;
  v_hoje timestamp without time zone := korva.sysdate();
BEGIN
  SELECT * INTO f FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTRC % não encontrado!', p_id_frete_ctrc;
  END IF;
  IF f.situacao <> 'P' OR coalesce(f.liberado, 0) = 1
     OR f.sequencial_nota_entrada IS NOT NULL OR f.sequencial_nota_saida_frete IS NOT NULL THEN
    RETURN 0;
  END IF;
  SELECT * INTO v_par FROM korva_ven.parametros WHERE codigo_empresa = f.codigo_empresa;
  SELECT coalesce(e.codigo_indice, c.moeda_nacional) INTO v_indice
    FROM korva_fis.empresa e LEFT JOIN korva.config_korva c ON true WHERE e.codigo_empresa = f.codigo_empresa
   LIMIT 1;
  v_titulos := coalesce((SELECT gerar_titulo_frete_ctrc FROM korva.config_korva LIMIT 1), 0) = 1;

  IF coalesce(p_empenho_pagar, 0) <> 0 THEN
    v_fornecedor := v_par.fornecedor_titulo_frete;
    IF v_fornecedor IS NULL THEN
      RAISE EXCEPTION 'Fornecedor Nota/Título não Configurado!';
    END IF;
    v_nota_entrada := nextval('korva_mat.sq_nota_entrada');
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota,
                                        nota_entrada, serie, data_emissao, data_entrada, total_produtos,
                                        valor_servico, valor_total, frete, peso_liquido, peso_bruto,
                                        sequencial_transportadora, placa_veiculo, uf_placa, tipo_frete,
                                        codigo_indice, observacoes, situacao)
    VALUES (v_nota_entrada, f.codigo_empresa, v_fornecedor, f.numero_ctrc, f.numero_ctrc, f.serie,
            f.data_emissao, v_hoje, 0, f.valor_total, f.valor_total, f.valor_total, f.peso_frete, f.peso_frete,
            f.transportadora, f.placa, f.uf_placa, f.tipo_frete, v_indice, p_observacao, 'F');
    IF v_titulos THEN
      INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
                                          codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original,
                                          data_vencimento, valor, valor_pago, codigo_indice, codigo_objeto_custo,
                                          codigo_empenho, origem, sequencial_nota_entrada, observacao,
                                          usuario_criacao, data_criacao, situacao_aprovacao)
      VALUES (nextval('korva_fin.sq_titulo_pagar'), f.codigo_empresa, f.codigo_empresa, v_fornecedor,
              f.numero_ctrc::varchar, f.data_emissao, p_vencimento_pagar, p_vencimento_pagar, f.valor_total, 0,
              v_indice, nullif(p_objeto_custo_pagar, 0), p_empenho_pagar, 'M', v_nota_entrada, p_observacao,
              upper(session_user), v_hoje, 'N');
    END IF;
  END IF;

  v_especie := nullif(btrim(coalesce(p_especie_cobranca_receber, '')), '')::numeric;
  IF coalesce(v_especie, 0) <> 0 THEN
    v_entidade := CASE WHEN f.quempaga = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END;
    SELECT c.codigo_cliente INTO v_cliente FROM korva_fin.cliente c WHERE c.id_entidade = v_entidade
     ORDER BY c.codigo_cliente LIMIT 1;
    IF v_cliente IS NULL THEN
      RAISE EXCEPTION 'A entidade % que paga o frete não está cadastrada como cliente!', v_entidade;
    END IF;
    v_nota_saida := nextval('korva_mat.sq_nota_saida');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota,
                                      nota_saida, serie, especie, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido,
                                      peso_bruto, observacoes, placa_veiculo, uf)
    VALUES (v_nota_saida, f.codigo_empresa, 'F', 'G', f.numero_ctrc, f.numero_ctrc, v_par.serie_nota_frete,
            v_par.especie_nota_frete, v_cliente, f.transportadora, f.data_emissao, f.data_emissao, 0,
            f.valor_total, f.peso_frete, f.peso_frete, p_observacao_receber, f.placa, f.uf_placa);
    INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
                                          codigo_cliente, numero_titulo, data_emissao, data_vencimento_original,
                                          data_vencimento, valor, valor_recebido, codigo_indice,
                                          id_especie_cobranca, codigo_objeto_custo, codigo_empenho, origem,
                                          sequencial_nota_saida, observacao, usuario_criacao, data_criacao)
    VALUES (nextval('korva_fin.sq_titulo_receber'), f.codigo_empresa, f.codigo_empresa, v_cliente,
            f.numero_ctrc::varchar, f.data_emissao, p_vencimento_receber, p_vencimento_receber, f.valor_total, 0,
            v_indice, v_especie, nullif(p_objeto_custo_receber, 0),
            nullif(nullif(btrim(coalesce(p_empenho_receber, '')), ''), '0')::numeric, 'F', v_nota_saida,
            p_observacao_receber, upper(session_user), v_hoje);
  END IF;

  UPDATE korva_pec.frete_ctrc
     SET sequencial_nota_entrada = v_nota_entrada, sequencial_nota_saida_frete = v_nota_saida
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  RETURN 1;
END;
$$;

-- Removes exactly the documents gera_nota made for the bill and clears both
-- keys; a settled title refuses it, named.
CREATE FUNCTION korva_pec.pkg_frete_ctrc__desfazer_nota(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  f korva_pec.frete_ctrc%ROWTYPE;
  v_titulo varchar;
BEGIN
  SELECT * INTO f FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF f.sequencial_nota_entrada IS NOT NULL THEN
    SELECT t.numero_titulo INTO v_titulo FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_nota_entrada = f.sequencial_nota_entrada
       AND (t.data_baixa IS NOT NULL OR coalesce(t.valor_pago, 0) <> 0) LIMIT 1;
    IF FOUND THEN
      RAISE EXCEPTION 'O título a pagar % do CTRC % já foi baixado!', v_titulo, f.numero_ctrc;
    END IF;
  END IF;
  IF f.sequencial_nota_saida_frete IS NOT NULL THEN
    SELECT t.numero_titulo INTO v_titulo FROM korva_fin.titulo_receber t
     WHERE t.sequencial_nota_saida = f.sequencial_nota_saida_frete
       AND (t.data_baixa IS NOT NULL OR coalesce(t.valor_recebido, 0) <> 0) LIMIT 1;
    IF FOUND THEN
      RAISE EXCEPTION 'O título a receber % do CTRC % já foi baixado!', v_titulo, f.numero_ctrc;
    END IF;
  END IF;
  UPDATE korva_pec.frete_ctrc SET sequencial_nota_entrada = NULL, sequencial_nota_saida_frete = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF f.sequencial_nota_entrada IS NOT NULL THEN
    DELETE FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
    DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
  END IF;
  IF f.sequencial_nota_saida_frete IS NOT NULL THEN
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_nota_saida = f.sequencial_nota_saida_frete;
    DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = f.sequencial_nota_saida_frete;
  END IF;
END;
$$;

-- Cancels the bill: state 'C', who and when.
CREATE FUNCTION korva_pec.pkg_frete_ctrc__cancela_frete(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_pec.frete_ctrc
     SET situacao = 'C', usuario_cancelamento = upper(session_user), data_cancelamento = korva.sysdate()
   WHERE id_frete_ctrc = p_id_frete_ctrc;
$$;
