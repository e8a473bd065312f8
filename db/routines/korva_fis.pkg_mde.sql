-- The tax authority's view of the documents addressed to a company, as the received-documents table holds
-- it, and the recipient's manifest events.

-- korva_fis.pkg_mde__fn_situacao_chave(empresa, tipo_consulta, chave): the status text of the key as the last
-- query stored it ("AUTORIZADA", or code and text separated by "|"); "NÃO LOCALIZADA" when never queried.
CREATE FUNCTION korva_fis.pkg_mde__fn_situacao_chave(pn_cod_empresa varchar, pv_tipo_consulta varchar,
                                                     pv_chave varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT m.situacao_nfe FROM korva_fis.mde_consultaretorno m
                    WHERE m.chave = pv_chave AND m.codigo_empresa = CAST(pn_cod_empresa AS numeric)
                    ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1), 'NÃO LOCALIZADA')
$$;

-- korva_fis.pkg_mde__manifesto_mde_individual(tipo, tipo_consulta, chave, empresa, justificativa): registers
-- one manifest event of the key for the company, by the session user at the server's time.
CREATE FUNCTION korva_fis.pkg_mde__manifesto_mde_individual(pv_manifesto_tipo varchar, pv_tipo_consulta varchar,
                                                            pv_chave varchar, pv_codigo_empresa varchar,
                                                            pv_justificativa varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF korva.permissao_empresa(CAST(pv_codigo_empresa AS numeric)) <> 1 THEN
    RAISE EXCEPTION 'Empresa % não permitida.', pv_codigo_empresa USING ERRCODE = '42501';
  END IF;
  INSERT INTO korva_nfe.historico_manifesto
    (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, codigo_empresa, tipo_consulta)
  VALUES (nextval('korva_nfe.sq_historico_manifesto'), pv_chave, pv_manifesto_tipo, korva.sysdate(),
          upper(session_user), nullif(pv_justificativa, ''), CAST(pv_codigo_empresa AS numeric), pv_tipo_consulta);
END $$;
